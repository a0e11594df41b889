# The 8x16 code page 437 glyphs from Debian's console-data, turned into a C++ table at build time
# (target qv_font). The program itself opens no file: the glyphs are compiled in.
# QV_FONT_FILE may name the font elsewhere (other distributions keep it in other folders).
find_file(QV_FONT_FILE default8x16.psf.gz
  PATHS /usr/share/consolefonts /usr/share/kbd/consolefonts /usr/lib/kbd/consolefonts NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH  # a file of the build machine, also when cross-compiling (the web edition)
  DOC "The 8x16 code page 437 console font (PSF1, gzip-compressed)")
if(NOT QV_FONT_FILE)
  message(FATAL_ERROR "The console font default8x16.psf.gz was not found: install the Debian package "
                      "console-data, or name the file with -DQV_FONT_FILE=/path/to/default8x16.psf.gz")
endif()
find_program(QV_GZIP gzip REQUIRED)

set(font_raw ${CMAKE_CURRENT_BINARY_DIR}/font/default8x16.psf)
set(font_cpp ${CMAKE_CURRENT_BINARY_DIR}/font/font_glyphs.cpp)
add_custom_command(
  OUTPUT ${font_cpp}
  COMMAND ${CMAKE_COMMAND} -DGZIP=${QV_GZIP} -DINPUT=${QV_FONT_FILE} -DRAW=${font_raw} -DOUTPUT=${font_cpp}
          -P ${PROJECT_SOURCE_DIR}/cmake/FontTable.cmake
  DEPENDS ${QV_FONT_FILE} ${PROJECT_SOURCE_DIR}/cmake/FontTable.cmake
  COMMENT "Turning the console font into the glyph table"
  VERBATIM)

add_library(qv_font STATIC ${font_cpp})
target_include_directories(qv_font PUBLIC ${PROJECT_SOURCE_DIR}/src)

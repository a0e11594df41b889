# cmake -DGZIP=<gzip> -DINPUT=<psf.gz file> -DRAW=<unpacked psf> -DOUTPUT=<cpp file> -P FontTable.cmake
# Unpacks and reads a PSF1 console font of 8x16 glyphs (magic 36 04, mode byte, 16 bytes per glyph) and writes the
# first 256 glyphs as the table qv::GLYPHS (one byte per pixel row, bit 7 = leftmost pixel).
get_filename_component(raw_dir ${RAW} DIRECTORY)
file(MAKE_DIRECTORY ${raw_dir})
execute_process(COMMAND ${GZIP} -dc ${INPUT} OUTPUT_FILE ${RAW} RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(FATAL_ERROR "${INPUT}: could not unpack")
endif()
file(READ ${RAW} hex HEX)
string(SUBSTRING "${hex}" 0 4 magic)
string(SUBSTRING "${hex}" 6 2 charsize)
if(NOT magic STREQUAL "3604" OR NOT charsize STREQUAL "10")
  message(FATAL_ERROR "${INPUT}: not a PSF1 font with 8x16 glyphs")
endif()
string(LENGTH "${hex}" length)
if(length LESS 8200)
  message(FATAL_ERROR "${INPUT}: fewer than 256 glyphs")
endif()
string(SUBSTRING "${hex}" 8 8192 glyphs)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${glyphs}")
# One glyph (16 bytes = 80 characters of "0xNN,") per line, in braces of its own (CMake's regular
# expressions have no {16}).
string(REPEAT "0x..," 16 glyph)
string(REGEX REPLACE "(${glyph})" "  {{\\1}},\n" lines "${bytes}")
file(WRITE ${OUTPUT}
"// Generated at build time from the console font; do not edit.
#include \"screen/font.h\"

namespace qv {

const std::array<Glyph, 256> GLYPHS = {{
${lines}}};

}  // namespace qv
")

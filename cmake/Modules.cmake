# Each library compiles its folder's files as one (a unity build): the compiler starts once a folder and
# reads the shared headers once. The files below define constants of their own under a name that another
# file of their folder uses too: they compile on their own.
option(QV_UNITY_BUILD "Compile each library's files together, as one file" ON)
set(QV_UNITY_ALONE
    texts/german.cpp                # TEXTS, CONSTELLATIONS, as in english.cpp
    views/info_panel.cpp            # TEXT_COLOUR, as in almanac_page.cpp
    views/moon_figure.cpp           # BLACK, as in eclipse_notices.cpp
    views/name_field.cpp            # TEXT_COLOUR, as in almanac_page.cpp
    views/sky_symbols.cpp           # WHITE, as in eclipse_notices.cpp
    window/window_error_box.cpp)    # WIDTH, as in window.cpp

# qv_unity_sources(VAR NAME SOURCE...): sets VAR to one file that includes the sources by their path below
# src/, and the sources of QV_UNITY_ALONE beside it. Paths below src/ (not CMake's own unity files, which
# name each source by its absolute path) make the file read alike in every clone, so that a compiler cache
# filled in one clone answers in another (the newcomer's test builds the program in a fresh clone).
function(qv_unity_sources var name)
  set(alone)
  set(lines "// ${name}: the files of its folder compiled as one (QV_UNITY_BUILD)\n")
  foreach(source ${ARGN})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${source})
    if(relative IN_LIST QV_UNITY_ALONE)
      list(APPEND alone ${source})
    else()
      string(APPEND lines "#include \"${relative}\"\n")
    endif()
  endforeach()
  set(unity_file ${CMAKE_CURRENT_BINARY_DIR}/unity/${name}.cpp)
  file(CONFIGURE OUTPUT ${unity_file} CONTENT "${lines}" @ONLY)  # rewritten only when it changes
  set(${var} ${unity_file} ${alone} PARENT_SCOPE)
endfunction()

# qv_module(NAME DIR [DEPS ...])
# One static library per subsystem folder, from every .cpp found there; an interface library while the
# folder has no sources yet, so that targets depending on it still configure.
function(qv_module name dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    if(QV_UNITY_BUILD)
      qv_unity_sources(sources ${name} ${sources})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# The web edition (emscripten): the program as quorvelandrix.js + .wasm beside the page's own index.html,
# page.js, page.css, its words (texts.js) and the icons, all in ${CMAKE_BINARY_DIR}/site, a folder any
# static web server serves as it is.
#
# The program waits for keys in the middle of its sequence; Asyncify lets those waits suspend it and hand
# the page's one thread back to the browser. The program ends by throwing ProgramEnd, hence -fexceptions
# (set for every file of this build at the top).
qv_module(qv_web web DEPS qv_screen qv_presenter qv_svg qv_web_rules qv_options qv_texts qv_places)

# The icons are PNG files written by the program's own PNG writer, which needs libpng: emscripten has none,
# so the icon tool is built natively first (scripts/build-web does that) and named here.
set(QV_MAKE_ICONS "" CACHE FILEPATH "The natively built make_icons that draws the page's icons")
if(NOT QV_MAKE_ICONS)
  message(FATAL_ERROR "QV_MAKE_ICONS is not set: build the web edition with scripts/build-web, which builds "
                      "the icon tool natively first")
endif()

# The page's words come from the natively built page_words (the same text tables), named here too; the
# tool is not built for node.
set(QV_PAGE_WORDS "" CACHE FILEPATH "The natively built page_words that writes the page's words")
if(NOT QV_PAGE_WORDS)
  message(FATAL_ERROR "QV_PAGE_WORDS is not set: build the web edition with scripts/build-web, which builds "
                      "the page's tools natively first")
endif()
set_target_properties(page_words PROPERTIES EXCLUDE_FROM_ALL ON)

# ERFA's routines, one small function a file, are compiled many files at a time: one start of the compiler
# instead of one a file (the files share no names outside their functions). Its self-tests (t_*.c) stay
# files of their own, which the program's link leaves out as before: they hold a main of their own.
if(TARGET qv_erfa)
  set_target_properties(qv_erfa PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
  file(GLOB erfa_self_tests ${QV_ERFA_SOURCE}/src/t_*.c)
  set_source_files_properties(${erfa_self_tests} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endif()

# qv_web_site(TARGET FOLDER SOURCE...): a program on the page, as FOLDER/quorvelandrix.js and .wasm
# beside the page's files.
function(qv_web_site target folder)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE qv_flow qv_options qv_web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME quorvelandrix SUFFIX ".js"
                                             RUNTIME_OUTPUT_DIRECTORY ${folder})
  target_link_options(${target} PRIVATE
    -fexceptions
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_qv_key,_qv_mouse,_qv_window_command,_qv_error_box_answer,_qv_picture_name,_qv_svg_picture
    -sEXPORTED_RUNTIME_METHODS=ccall,allocateUTF8OnStack,UTF8ToString)
  foreach(file index.html page.js page.css)
    configure_file(${PROJECT_SOURCE_DIR}/src/web/${file} ${folder}/${file} COPYONLY)
  endforeach()
  # The icon, as the desktop's icon code draws it.
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${QV_MAKE_ICONS} --web ${folder}
                     COMMENT "Drawing the page's icons")
  # The page's words and the screen's size (texts.js), and every language's words (languages.js), from the
  # program's own tables.
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${QV_PAGE_WORDS} ${folder}/texts.js ${folder}/languages.js
                     COMMENT "Writing the page's words")
endfunction()

qv_web_site(quorvelandrix ${CMAKE_BINARY_DIR}/site web_main.cpp)

# The place list (places.txt), written by the natively built place_list from libgeonames' list; the page
# loads it only when its address names a place.
set(QV_PLACE_LIST "" CACHE FILEPATH "The natively built place_list that writes the page's place list")
if(QV_PLACE_LIST)
  add_custom_command(TARGET quorvelandrix POST_BUILD
                     COMMAND ${QV_PLACE_LIST} ${CMAKE_BINARY_DIR}/site/places.txt
                     COMMENT "Writing the page's place list")
endif()

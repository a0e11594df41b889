# The web edition (emscripten): the program as quorvelandrix.js + .wasm beside the page's own index.html,
# page.js, page.css and the icons, all in ${CMAKE_BINARY_DIR}/site, a folder any static web server serves
# as it is.
#
# The program waits for keys in the middle of its sequence; Asyncify lets those waits suspend it and hand
# the page's one thread back to the browser. The program ends by throwing ProgramEnd, hence -fexceptions
# (set for every file of this build at the top).
qv_module(qv_web web EXCLUDE "/(main|web_keys|web_query)\\.cpp$"
          DEPS qv_screen qv_window_layout qv_web_rules)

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
    -sEXPORTED_FUNCTIONS=_main,_qv_key,_qv_mouse
    -sEXPORTED_RUNTIME_METHODS=ccall)
  foreach(file index.html page.js page.css)
    configure_file(${PROJECT_SOURCE_DIR}/src/web/${file} ${folder}/${file} COPYONLY)
  endforeach()
  # The icon, as the desktop's icon code draws it.
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${QV_NODE} $<TARGET_FILE:web_icons> ${folder}
                     COMMENT "Drawing the page's icons")
endfunction()

# The icon files, written by node at build time with the desktop's icon code (no libpng here).
find_program(QV_NODE node REQUIRED)
add_library(qv_icon STATIC ${PROJECT_SOURCE_DIR}/src/picture/icon.cpp)
target_link_libraries(qv_icon PUBLIC qv_screen)
add_executable(web_icons ${PROJECT_SOURCE_DIR}/tools/web_icons.cpp)
target_link_libraries(web_icons PRIVATE qv_icon)
target_link_options(web_icons PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sNODERAWFS=1)

qv_web_site(quorvelandrix ${CMAKE_BINARY_DIR}/site web/main.cpp)

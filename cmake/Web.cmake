# The web edition (emscripten): the program as quorvelandrix.js + .wasm beside the page's own index.html,
# page.js, page.css and the icon, all in ${CMAKE_BINARY_DIR}/site, a folder any static web server serves
# as it is.
#
# The program waits for keys in the middle of its sequence; Asyncify lets those waits suspend it and hand
# the page's one thread back to the browser. The program ends by throwing ProgramEnd, hence -fexceptions
# (set for every file of this build at the top).
set(QV_SITE_DIR ${CMAKE_BINARY_DIR}/site)

qv_module(qv_web web EXCLUDE "/(main|web_keys)\\.cpp$" DEPS qv_screen qv_window_layout qv_web_keys)

add_executable(quorvelandrix web/main.cpp)
target_link_libraries(quorvelandrix PRIVATE qv_flow qv_web)
set_target_properties(quorvelandrix PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${QV_SITE_DIR})
target_link_options(quorvelandrix PRIVATE
  -fexceptions
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_qv_key,_qv_mouse
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sINITIAL_MEMORY=33554432)

# The page's own files, copied beside the program.
set(page_files index.html page.js page.css icon.png)
foreach(file ${page_files})
  configure_file(${PROJECT_SOURCE_DIR}/src/web/${file} ${QV_SITE_DIR}/${file} COPYONLY)
endforeach()

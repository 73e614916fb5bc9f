# mor_layer(<folder> [<folder it stands on>...])
#
# Makes the sources of a folder below the current one a library named after it: framework/text
# becomes framework_text. A main.cpp is left to mor_program.
function(mor_layer folder)
  string(REPLACE "/" "_" name ${folder})
  string(REPLACE "/" "_" below "${ARGN}")
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${below})
endfunction()

# mor_program(<name> <folder> [<further folder>...])
#
# Makes the main.cpp of a folder an installed program in bin/.
function(mor_program name folder)
  string(REPLACE "/" "_" libraries "${folder};${ARGN}")
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${libraries})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name})
endfunction()

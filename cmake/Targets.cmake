# simcase_library(<folder> SOURCES <file>... [USES <target>...])
# The library of one folder under src/.
function(simcase_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# simcase_module(<name> <file> [USES <target>...])
# An object module: part of the default build, but linked only by the tests that name it.
function(simcase_module name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  add_library(${name} OBJECT ${source})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# Installs the component "vesk" of a build into a fresh prefix and checks the
# package: the library in lib/ and vesk.h in include/. Given a C compiler, it
# then builds caller.c against the installed header alone (with FLAGS, such
# as the sanitizers the library was built with) and runs it on the installed
# library.
#
#   cmake -DBUILD=DIR -DPREFIX=DIR -DLIBRARY=Vesk.so [-DCOMPILER=cc [-DFLAGS=...]] -P check_package.cmake
foreach(variable BUILD PREFIX LIBRARY)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_package.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component vesk
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --component vesk failed")
endif()
foreach(file lib/${LIBRARY} include/vesk.h)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()
message(STATUS "the package holds lib/${LIBRARY} and include/vesk.h")

if(DEFINED COMPILER)
  get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
  execute_process(
    COMMAND ${COMPILER} ${FLAGS} -std=c11 -Wall -Wextra -Wpedantic -Werror -I ${PREFIX}/include ${here}/caller.c
            -o ${PREFIX}/caller -ldl
    RESULT_VARIABLE compiled ERROR_VARIABLE diagnostics)
  if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "caller.c does not build against the installed vesk.h:\n${diagnostics}")
  endif()
  execute_process(COMMAND ${PREFIX}/caller ${PREFIX}/lib/${LIBRARY} kota kotek
                  RESULT_VARIABLE ran OUTPUT_VARIABLE answers ERROR_VARIABLE complaint)
  if(NOT ran EQUAL 0 OR NOT answers STREQUAL "kota 1\nkotek 0\n")
    message(FATAL_ERROR "the caller on the installed library gave (${ran}) '${answers}' ${complaint}")
  endif()
  message(STATUS "caller.c, built against the installed vesk.h, answers on the installed library")
endif()

# Each GoogleTest suite of a test executable is one CTest test: the tests of
# a suite run in one process, as GoogleTest runs them, and the suites run in
# parallel. Starting a process for every test cost more than the tests did.
# The suites are listed when CTest starts, from the built executable, and
# kept until it is built again.
#
#   vex_suites(<test target>)
#
# Each test is named <executable>.<suite> (test_calc_regional.Madrid), so
# `ctest -R Madrid` runs that suite and `test_calc_regional
# --gtest_filter=Madrid.Alquiler` one test of it.

set(_VEX_SUITES_LISTAR ${CMAKE_CURRENT_LIST_DIR}/VexSuitesListar.cmake)

function(vex_suites tgt)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_suites.cmake)
  set(guion ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_incluir.cmake)
  file(GENERATE OUTPUT ${guion} CONTENT
"set(VEX_PROGRAMA \"$<TARGET_FILE:${tgt}>\")
set(VEX_NOMBRE \"${tgt}\")
set(VEX_LISTA \"${lista}\")
if(NOT EXISTS \"\${VEX_LISTA}\" OR \"\${VEX_PROGRAMA}\" IS_NEWER_THAN \"\${VEX_LISTA}\")
  include(\"${_VEX_SUITES_LISTAR}\")
endif()
include(\"\${VEX_LISTA}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guion})
endfunction()

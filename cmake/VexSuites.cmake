# CTest runs the suites of a test executable grouped by the folder of their
# source: the small suites of a folder run together in one process, one
# CTest test, since starting the program (some 60 shared libraries and the
# test main) cost more than most suites' tests; the suites that take long
# are a test of their own, so that a parallel run still spreads the work
# over the cores. The suites are listed when CTest starts, from the built
# executable, and kept until it is built again.
#
#   vex_suites(<test target> <sources folder> <folder/=name>...)
#
# A suite belongs to the folder of the source that holds it, the longest
# folder given that contains it (app/full/ before app/): with
# "calc/regional/=test_calc_regional", the suite Madrid of
# tests/calc/regional/Madrid_test.cpp runs in test_calc_regional, so
# `ctest -R '^test_calc_regional(\.|$)'` runs the folder's suites, and
# `pruebas --gtest_filter='Madrid.*'` the suite alone.

set(_VEX_SUITES_LISTAR ${CMAKE_CURRENT_LIST_DIR}/VexSuitesListar.cmake)

# The suites that take over a second, with their seconds measured in one
# process on one core: each is a CTest test of its own,
# test_<folder>.<Suite>. A new suite that takes long belongs here. On two
# cores, suites of half a second apart cost more in starts than they gave
# in spread, and grouping those of up to 1.5 s made the app folder's process
# the run's last one.
set(_VEX_SUITES_SOLAS
    test_app_full.VexcliListados=3.6 test_app.CalculoBloqueado=3.5 test_online.DescargaDF=2.2
    test_app.CalculoSimultaneo=1.9 test_app_full.VexcliDatosFiscales=1.7 test_platform.Procesos=1.6
    test_maintenance.VexcliMantener=1.6 test_app.CalculoInterrumpido=1.5
    test_platform_network.ClienteHttps=1.3 test_app.Modelo100Hogares=1.3 test_app_full.VexcliAEAT=1.2
    test_screens_ui.Pantallas=1.2 test_maintenance.VexcliTraspasar=1.2 test_filing.Presentar=1.1
    test_online.Companero=1.1 test_results_ui.VentanaResultados=1.1 test_app.Vexcli=1.0)

# The seconds of each folder's other suites together. With these COSTs (and
# the suites' above) a parallel run starts the longest tests first instead
# of ending on one of them started last. Once CTest has timed a run of its
# own (Testing/Temporary/CTestCostData.txt) it orders by those times; these
# count in a new build folder.
set(_VEX_CARPETAS_COSTE
    test_app=11.6 test_filing=4.2 test_maintenance=1.9 test_app_ui=1.8 test_db=1.8 test_app_full=1.6
    test_online=1.5 test_online_ui=1.2 test_screens=1.2 test_screens_ui=1.1 test_reports_ui=1.1
    test_records=0.8 test_datamodel=0.7 test_db_ui=0.6 test_platform_network=0.6 test_calc_run=0.5
    test_results=0.5 test_reports=0.4 test_platform=0.4 test_maintenance_ui=0.3 test_calc_regional=0.3
    test_records_ui=0.2 test_calc_capital=0.2 test_platform_ui=0.2 test_filing_ui=0.1 test_calc_income=0.1
    test_results_ui=0.1 test_calc_common=0.1 test_base=0.1)

function(vex_suites tgt fuentes)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_suites.cmake)
  set(guion ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_incluir.cmake)
  list(TRANSFORM _VEX_SUITES_SOLAS REPLACE "=.*" "" OUTPUT_VARIABLE solas)
  # The script is rewritten only when its text changes; a newer script than
  # the list (other folders or costs), or a newer listing, lists the suites
  # again.
  file(GENERATE OUTPUT ${guion} CONTENT
"set(VEX_PROGRAMA \"$<TARGET_FILE:${tgt}>\")
set(VEX_NOMBRE \"${tgt}\")
set(VEX_FUENTES \"${fuentes}/\")
set(VEX_CARPETAS \"${ARGN}\")
set(VEX_SOLAS \"${solas}\")
set(VEX_COSTES \"${_VEX_SUITES_SOLAS};${_VEX_CARPETAS_COSTE}\")
set(VEX_LISTA \"${lista}\")
if(NOT EXISTS \"\${VEX_LISTA}\" OR \"\${VEX_PROGRAMA}\" IS_NEWER_THAN \"\${VEX_LISTA}\"
   OR \"${guion}\" IS_NEWER_THAN \"\${VEX_LISTA}\"
   OR \"${_VEX_SUITES_LISTAR}\" IS_NEWER_THAN \"\${VEX_LISTA}\")
  include(\"${_VEX_SUITES_LISTAR}\")
endif()
include(\"\${VEX_LISTA}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guion})
endfunction()

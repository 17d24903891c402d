# Every folder under src/ is one library of logic (no Qt Widgets) plus, when it
# has a ui/ subfolder, a second library with its windows. Sources are picked up
# by glob so that adding a file never means editing a shared list.
#
#   vex_module(<folder> [USES <folder>...] [LIBS <target>...] [PARTES <subfolder>...])
#
# Folders are declared from the bottom up and a folder USES only folders
# declared before it, so the graph of folders is one-way by construction; a
# folder may include from itself and from every folder it reaches through
# USES, never from one above (cmake/VexCapas.cmake checks every include).
# The windows of a folder may also use the windows of the folders below it.
#
# PARTES names subfolders that are libraries of their own, declared later as
# folders (vex_module(<folder>/<subfolder> ...)): the folder's library leaves
# them out, so that a program can link the folder without what they bring
# (Qt Gui, Qt Network), and the folder's windows may use them.
#
# The target of folder "calc/run" is vex_calc_run, its windows vex_calc_run_ui.

set_property(GLOBAL PROPERTY VEX_CARPETAS "")

function(vex_target_name folder out)
  string(REPLACE "/" "_" n "${folder}")
  set(${out} "vex_${n}" PARENT_SCOPE)
endfunction()

# True when a source of `fuentes` declares a class that needs moc.
function(_vex_necesita_moc fuentes out)
  foreach(f IN LISTS fuentes)
    if(f MATCHES "\\.h$")
      file(STRINGS ${f} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
      if(hits)
        set(${out} ON PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# Qt's moc, told only the project's own include folders. moc reads every
# header a header includes, through every include folder, for the macros it
# might define: for the Qt headers that is some 650 files and nearly all of
# the code generation's time, and none of them changes what moc writes (it
# knows Q_OBJECT, signals, slots and Q_PROPERTY itself; an include it cannot
# find it skips). The project's headers are still read, so a macro of ours
# that declares signals still works.
get_target_property(VEX_MOC_QT Qt6::moc LOCATION)
set(VEX_MOC ${CMAKE_BINARY_DIR}/moc-proyecto.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-proyecto.sh.in ${VEX_MOC} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Turns moc on for `tgt` when its sources need it. Qt's code generation of a
# build tree re-runs only when a source it saw last time changes, so a window
# source added later (one that includes its moc file) would not find it: when
# the list of sources differs from the last configuration, the generation's
# stamp is removed and it runs again.
function(_vex_automoc tgt fuentes)
  _vex_necesita_moc("${fuentes}" moc)
  set_target_properties(${tgt} PROPERTIES AUTOMOC ${moc})
  if(moc)
    # The code generation reads only the target's own headers: it need not
    # wait for the libraries the target links to be built.
    set_target_properties(${tgt} PROPERTIES AUTOMOC_EXECUTABLE ${VEX_MOC} AUTOGEN_ORIGIN_DEPENDS OFF)
    set(f ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_fuentes.txt)
    set(antes "")
    if(EXISTS ${f})
      file(READ ${f} antes)
    endif()
    if(NOT antes STREQUAL "${fuentes}")
      file(WRITE ${f} "${fuentes}")
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_autogen/timestamp)
    endif()
  endif()
endfunction()

function(vex_module folder)
  cmake_parse_arguments(M "" "" "USES;LIBS;PARTES" ${ARGN})
  get_property(declaradas GLOBAL PROPERTY VEX_CARPETAS)
  foreach(u IN LISTS M_USES)
    if(NOT u IN_LIST declaradas)
      message(FATAL_ERROR "La carpeta ${folder} usa ${u}, que no está declarada antes que ella: "
                          "las carpetas se declaran de abajo arriba y solo usan las de abajo.")
    endif()
  endforeach()
  set(padre "")
  foreach(d IN LISTS declaradas)
    string(FIND "${folder}/" "${d}/" a)
    string(FIND "${d}/" "${folder}/" b)
    get_property(partes GLOBAL PROPERTY VEX_PARTES_${d})
    list(TRANSFORM partes PREPEND "${d}/")
    if(folder IN_LIST partes)
      set(padre ${d})
    elseif(a EQUAL 0 OR b EQUAL 0)
      message(FATAL_ERROR "La carpeta ${folder} está dentro de ${d} o la contiene: una carpeta declarada "
                          "reúne todas sus subcarpetas en una biblioteca, salvo las partes que nombra.")
    endif()
  endforeach()
  # What the folder reaches: its own uses and everything they reach.
  set(alcance ${M_USES})
  foreach(u IN LISTS M_USES)
    get_property(a GLOBAL PROPERTY VEX_ALCANCE_${u})
    list(APPEND alcance ${a})
  endforeach()
  list(REMOVE_DUPLICATES alcance)
  set_property(GLOBAL PROPERTY VEX_ALCANCE_${folder} "${alcance}")
  set_property(GLOBAL PROPERTY VEX_ALCANCE_VENTANAS_${folder} "${alcance}")
  set_property(GLOBAL PROPERTY VEX_PARTES_${folder} "${M_PARTES}")
  set_property(GLOBAL APPEND PROPERTY VEX_CARPETAS ${folder})

  vex_target_name(${folder} tgt)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  set_property(GLOBAL PROPERTY VEX_DIR_${folder} ${dir})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(logic "")
  set(ui "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${dir} ${f})
    # Subfolders belong to the folder's library (calc/regional/madrid is part
    # of calc/regional), but its ui/ subfolder is its window library and its
    # parts are libraries of their own.
    vex_en_parte(${folder} ${rel} parte)
    if(parte)
      continue()
    elseif(rel MATCHES "^ui/")
      list(APPEND ui ${f})
    else()
      list(APPEND logic ${f})
    endif()
  endforeach()

  set(logic_cpp ${logic})
  list(FILTER logic_cpp INCLUDE REGEX "\\.cpp$")
  if(logic_cpp)
    add_library(${tgt} STATIC ${logic})
    target_include_directories(${tgt} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${tgt} PUBLIC ${M_LIBS})
    foreach(u IN LISTS M_USES)
      vex_target_name(${u} ut)
      if(TARGET ${ut})
        target_link_libraries(${tgt} PUBLIC ${ut})
      endif()
    endforeach()
    _vex_automoc(${tgt} "${logic}")
    vex_pch(${tgt} logica)
    vex_unidad(${tgt} ${logic})
  endif()

  set(ui_cpp ${ui})
  list(FILTER ui_cpp INCLUDE REGEX "\\.cpp$")
  if(ui_cpp)
    add_library(${tgt}_ui STATIC ${ui})
    target_include_directories(${tgt}_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
    if(TARGET ${tgt})
      target_link_libraries(${tgt}_ui PUBLIC ${tgt})
    endif()
    foreach(u IN LISTS alcance)
      vex_target_name(${u} ut)
      if(TARGET ${ut})
        target_link_libraries(${tgt}_ui PUBLIC ${ut})
      endif()
      if(TARGET ${ut}_ui)
        target_link_libraries(${tgt}_ui PUBLIC ${ut}_ui)
      endif()
    endforeach()
    target_link_libraries(${tgt}_ui PUBLIC Qt6::Widgets Qt6::PrintSupport)
    _vex_automoc(${tgt}_ui "${ui}")
    vex_pch(${tgt}_ui ventanas)
    vex_unidad(${tgt}_ui ${ui})
  endif()

  # A part: the windows of the folder it belongs to use it, and the windows
  # of the folders it uses.
  if(padre)
    vex_target_name(${padre} pt)
    if(TARGET ${pt}_ui)
      foreach(u IN ITEMS ${folder} ${alcance})
        vex_target_name(${u} ut)
        if(TARGET ${ut} AND NOT ut STREQUAL pt)
          target_link_libraries(${pt}_ui PUBLIC ${ut})
        endif()
        if(TARGET ${ut}_ui AND NOT ut STREQUAL pt)
          target_link_libraries(${pt}_ui PUBLIC ${ut}_ui)
        endif()
      endforeach()
    endif()
    set_property(GLOBAL APPEND PROPERTY VEX_ALCANCE_VENTANAS_${padre} ${folder} ${alcance})
  endif()
endfunction()

# True in `out` when `rel`, a path inside `folder`, lies in one of its parts.
function(vex_en_parte folder rel out)
  get_property(partes GLOBAL PROPERTY VEX_PARTES_${folder})
  foreach(p IN LISTS partes)
    string(FIND "${rel}" "${p}/" i)
    if(i EQUAL 0)
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# The folders declared, bottom first.
function(vex_carpetas out)
  get_property(c GLOBAL PROPERTY VEX_CARPETAS)
  set(${out} ${c} PARENT_SCOPE)
endfunction()

# The libraries a test or an executable of `folder` links: its own logic
# library (which brings everything below) and, with `ventanas`, its windows
# and the windows below.
function(vex_bibliotecas_de folder ventanas out)
  vex_target_name(${folder} tgt)
  get_property(alcance GLOBAL PROPERTY VEX_ALCANCE_${folder})
  set(r "")
  foreach(f IN ITEMS ${folder} ${alcance})
    vex_target_name(${f} t)
    if(TARGET ${t})
      list(APPEND r ${t})
    endif()
    if(ventanas AND TARGET ${t}_ui)
      list(APPEND r ${t}_ui)
    endif()
  endforeach()
  set(${out} ${r} PARENT_SCOPE)
endfunction()

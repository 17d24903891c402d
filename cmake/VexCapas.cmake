# The include check of the folder graph (cmake/VexModules.cmake): a source
# under src/<folder> may include from <folder> and from the folders it reaches
# through USES; a logic source never includes a window header (a path with
# "/ui/"); the tests of a folder under tests/<folder> follow the same rule and
# may also include the test support. Configuration stops at the first
# include that climbs, naming both folders.
#
#   vex_comprobar_capas(<src dir> [<tests dir>])

# The declared folder an include path belongs to (the longest that is a
# prefix of it), "" when it names none; `es_ui` tells whether it is a window
# header.
function(_vex_carpeta_de_include ruta carpetas out out_ui)
  set(mejor "")
  foreach(c IN LISTS carpetas)
    string(LENGTH "${c}" n)
    string(SUBSTRING "${ruta}" 0 ${n} pre)
    string(LENGTH "${ruta}" nr)
    if(pre STREQUAL c AND nr GREATER n)
      string(SUBSTRING "${ruta}" ${n} 1 sep)
      string(LENGTH "${mejor}" nm)
      if(sep STREQUAL "/" AND n GREATER nm)
        set(mejor ${c})
      endif()
    endif()
  endforeach()
  set(ui OFF)
  if(mejor)
    string(LENGTH "${mejor}" n)
    string(SUBSTRING "${ruta}" ${n} -1 resto)
    if(resto MATCHES "^/ui/")
      set(ui ON)
    endif()
  endif()
  set(${out} "${mejor}" PARENT_SCOPE)
  set(${out_ui} ${ui} PARENT_SCOPE)
endfunction()

# Checks every file of `raiz`/<folder> for each declared folder; `pruebas`
# is ON for the tests' tree.
function(_vex_comprobar_arbol raiz pruebas)
  get_property(carpetas GLOBAL PROPERTY VEX_CARPETAS)
  foreach(carpeta IN LISTS carpetas)
    if(NOT IS_DIRECTORY ${raiz}/${carpeta})
      continue()
    endif()
    get_property(alcance GLOBAL PROPERTY VEX_ALCANCE_${carpeta})
    file(GLOB_RECURSE fuentes ${raiz}/${carpeta}/*.cpp ${raiz}/${carpeta}/*.h)
    foreach(f IN LISTS fuentes)
      file(RELATIVE_PATH rel ${raiz}/${carpeta} ${f})
      set(fuente_ui OFF)
      if(rel MATCHES "^ui/")
        set(fuente_ui ON)
      endif()
      file(STRINGS ${f} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(l IN LISTS lineas)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" inc "${l}")
        if(pruebas AND inc MATCHES "^support/")
          continue()
        endif()
        _vex_carpeta_de_include("${inc}" "${carpetas}" destino destino_ui)
        if(NOT destino)
          continue()
        endif()
        file(RELATIVE_PATH nombre ${CMAKE_SOURCE_DIR} ${f})
        if(destino_ui AND NOT fuente_ui)
          message(FATAL_ERROR "${nombre} incluye \"${inc}\": ${carpeta} es lógica y no puede incluir "
                              "ventanas de ${destino}; las ventanas van en ${carpeta}/ui/.")
        endif()
        if(NOT destino STREQUAL carpeta AND NOT destino IN_LIST alcance)
          string(REPLACE ";" ", " usa "${alcance}")
          if(NOT usa)
            set(usa "ninguna")
          endif()
          message(FATAL_ERROR "${nombre} incluye \"${inc}\": ${carpeta} no puede usar ${destino}, "
                              "que no está por debajo de ella (${carpeta} usa: ${usa}).")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

function(vex_comprobar_capas raiz_src)
  _vex_comprobar_arbol(${raiz_src} OFF)
  if(ARGC GREATER 1)
    _vex_comprobar_arbol(${ARGV1} ON)
  endif()
endfunction()

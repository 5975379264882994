# Type data for qmllint of the native types the program registers with QML
# by hand (qmlRegisterType and friends). Each type lives in a QML module of its
# own whose URI is the type's name; for each, a build step writes
# ${CORVANTIS_QML_LINT_IMPORTS}/<Name>/ with a qmldir and <Name>.qmltypes.
# The folder is an import path for the lint only: the program and its tests
# keep registering the types at run time, so nothing here reaches a binary.
#
# The .qmltypes come from Qt's own tools: moc reads the type's header into
# JSON, a generated declaration marks it as a QML element of the module
# (QML_FOREIGN, so the header itself carries no QML macro), and
# qmltyperegistrar turns both into the type data.

set(CORVANTIS_QML_LINT_IMPORTS ${PROJECT_BINARY_DIR}/qmllint-imports)
if(NOT TARGET qml_lint_types)
  add_custom_target(qml_lint_types ALL)
endif()

# corvantis_qml_lint_type(<Name> HEADER <path of the type's header>
#   [SINGLETON | UNCREATABLE])
function(corvantis_qml_lint_type name)
  cmake_parse_arguments(ARG "SINGLETON;UNCREATABLE" "HEADER" "" ${ARGN})
  find_program(CORVANTIS_QMLTYPEREGISTRAR qmltyperegistrar
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/libexec REQUIRED)
  get_target_property(_qt_include Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(GET _qt_include 0 _qt_include)
  get_filename_component(_qt_include ${_qt_include} DIRECTORY)
  # Qt's own metatypes, for the base classes (QObject, QAbstractListModel, ...).
  file(GLOB _qt_metatypes
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS}/metatypes/qt6core_*_metatypes.json
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS}/metatypes/qt6gui_*_metatypes.json)
  string(REPLACE ";" "," _qt_metatypes "${_qt_metatypes}")
  set(_work ${CMAKE_CURRENT_BINARY_DIR}/qmllint-types/${name})
  set(_module ${CORVANTIS_QML_LINT_IMPORTS}/${name})
  set(_kind "")
  if(ARG_SINGLETON)
    set(_kind "QML_SINGLETON")
  elseif(ARG_UNCREATABLE)
    set(_kind "QML_UNCREATABLE(\"\")")
  endif()
  file(WRITE ${_work}/declaration.h.in
    "#include <QtQml/qqml.h>\n#include \"${ARG_HEADER}\"\n"
    "struct ${name}TypeData\n{\n    Q_GADGET\n    QML_FOREIGN(${name})\n    QML_NAMED_ELEMENT(${name})\n    ${_kind}\n};\n")
  configure_file(${_work}/declaration.h.in ${_work}/declaration.h COPYONLY)
  file(WRITE ${_work}/qmldir.in "module ${name}\ntypeinfo ${name}.qmltypes\ndepends QtQuick\n")
  configure_file(${_work}/qmldir.in ${_module}/qmldir COPYONLY)

  set(_moc $<TARGET_FILE:Qt6::moc>)
  add_custom_command(
    OUTPUT ${_module}/${name}.qmltypes
    COMMAND ${_moc} --output-json -I${_qt_include} -I${_qt_include}/QtQml
      -I${_qt_include}/QtCore ${_work}/declaration.h -o ${_work}/declaration.moc
    COMMAND ${_moc} --output-json ${ARG_HEADER} -o ${_work}/type.moc
    COMMAND ${_moc} --collect-json -o ${_work}/declaration.json ${_work}/declaration.moc.json
    COMMAND ${_moc} --collect-json -o ${_work}/type.json ${_work}/type.moc.json
    COMMAND ${CORVANTIS_QMLTYPEREGISTRAR} --import-name ${name} --major-version 1 --minor-version 0
      --generate-qmltypes ${_module}/${name}.qmltypes
      --foreign-types ${_work}/type.json,${_qt_metatypes}
      -o ${_work}/registration.cpp ${_work}/declaration.json
    DEPENDS ${ARG_HEADER} ${_work}/declaration.h
    COMMENT "QML type data of ${name} for qmllint"
    VERBATIM)
  add_custom_target(qml_lint_type_${name} DEPENDS ${_module}/${name}.qmltypes)
  add_dependencies(qml_lint_types qml_lint_type_${name})
endfunction()

# corvantis_qml_lint_qtquick(): QtQuick's own type data for the lint, as
# installed, with one correction. QtQuick exports the enumeration
# QKeySequence::StandardKey as "StandardKey" (Shortcut { sequence:
# StandardKey.New }), but its type data calls the carrier a value type, whose
# name Qt 6.4's qmllint does not let a script reach; as the namespace that
# it is to QML, its values are found and checked. The lint puts this folder
# before Qt's own imports (qmllint --bare, then the installed QML folder).
function(corvantis_qml_lint_qtquick)
  set(_installed ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}/QtQuick)
  set(_module ${CORVANTIS_QML_LINT_IMPORTS}/QtQuick)
  file(GLOB _typeinfo RELATIVE ${_installed} ${_installed}/*.qmltypes)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_installed}/qmldir)
  configure_file(${_installed}/qmldir ${_module}/qmldir COPYONLY)
  foreach(_file ${_typeinfo})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_installed}/${_file})
    file(READ ${_installed}/${_file} _types)
    string(REPLACE "name: \"QKeySequence\"\n        accessSemantics: \"value\""
      "name: \"QKeySequence\"\n        accessSemantics: \"none\"" _types "${_types}")
    file(WRITE ${_module}/${_file} "${_types}")
  endforeach()
endfunction()

# The Qt headers the program's libraries read, compiled once per set of Qt
# modules instead of once per source file.
#
# GCC takes a precompiled header only where the macros given on the command
# line are the same as when it was made, and every Qt module a target links
# adds one (QT_SQL_LIB, QT_WIDGETS_LIB, ...). So the libraries are grouped by
# the Qt modules they reach: each group's header is made by a small library
# of its own that links exactly those modules, and every library of the group
# reuses it. A library's header holds only the modules it links, so a library
# that may use Qt Core and Sql alone still cannot reach a widget.

set(TOVIX_PCH_CORE
  <QString> <QStringList> <QList> <QHash> <QMap> <QVariant> <QByteArray> <QObject> <QPointer>
  <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QRegularExpression> <QTextStream> <QCoreApplication>)
set(TOVIX_PCH_SQL <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>)
set(TOVIX_PCH_GUI <QFont> <QFontMetrics> <QColor> <QKeyEvent> <QPixmap> <QPainter>)
set(TOVIX_PCH_WIDGETS
  <QApplication> <QWidget> <QDialog> <QPushButton> <QLineEdit> <QLabel> <QComboBox> <QDateEdit>
  <QRadioButton> <QCheckBox> <QGroupBox> <QHeaderView> <QTableWidget> <QScrollBar> <QMessageBox>)
set(TOVIX_PCH_PRINTSUPPORT <QPrinter> <QPrinterInfo>)

# Appends to OUT the Qt modules (Qt6::Core, ...) that TARGET links, directly
# or through the libraries it links.
function(tovix_qt_modules_of target out)
  set(seen ${${out}})
  get_target_property(direct ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(library IN LISTS direct interface)
    if(NOT TARGET ${library} OR library IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${library})
    tovix_qt_modules_of(${library} seen)
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The headers for a set of Qt modules: Qt Core's always, each other
# module's where it is in the set.
function(tovix_pch_headers modules out)
  set(headers ${TOVIX_PCH_CORE})
  foreach(module Sql Gui Widgets PrintSupport)
    if("Qt6::${module}" IN_LIST modules)
      string(TOUPPER ${module} name)
      list(APPEND headers ${TOVIX_PCH_${name}})
    endif()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Gives a product library the precompiled header of its group, making the
# group's header library the first time the group is met.
function(tovix_product_pch target)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "STATIC_LIBRARY" OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  set(found)
  tovix_qt_modules_of(${target} found)
  list(FILTER found INCLUDE REGEX "^Qt6::")
  list(SORT found)
  list(REMOVE_DUPLICATES found)
  string(REPLACE "Qt6::" "" group "${found}")
  string(REPLACE ";" "_" group "${group}")
  set(holder tovix_pch_${group})
  if(NOT TARGET ${holder})
    tovix_pch_headers("${found}" headers)
    add_library(${holder} STATIC ${PROJECT_SOURCE_DIR}/cmake/ProductPch.cpp)
    set_target_properties(${holder} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${holder} PRIVATE ${found})
    target_compile_definitions(${holder} PRIVATE ${TOVIX_PRODUCT_DEFINITIONS})
    target_precompile_headers(${holder} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

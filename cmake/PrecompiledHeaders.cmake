# The Qt, standard, coroutine and JSON headers that most files include are parsed once
# per precompiled header instead of once per file: a widget file spends most of its
# compile time in them.
#
# A precompiled header serves only compiles with the same code-generation flags, so
# there are two: one for libraries (position-independent code) and one for the test
# programs (position-independent executables), each built by a small target of its own
# and reused by the rest. GCC checks the match (-Winvalid-pch, an error here), so a
# target whose flags drift from its header's stops the build instead of silently
# parsing the headers again.
#
# Turning them on changes every compile command. A build folder configured before this
# option existed keeps building without them, so that updating a working tree does not
# compile everything again; a fresh folder (a clone's ./test.sh, CI) has them.
set(quintavel_pch_default ON)
if(NOT DEFINED QUINTAVEL_PCH AND EXISTS "${CMAKE_BINARY_DIR}/CMakeCache.txt")
  set(quintavel_pch_default OFF)
endif()
option(QUINTAVEL_PCH "Precompile the common headers" ${quintavel_pch_default})

set(QUINTAVEL_PCH_HEADERS
  <algorithm> <functional> <memory> <optional> <vector>
  <QList> <QObject> <QPointer> <QString> <QStringList> <QTimer> <QUrl>
  <QWidget> <QLabel> <QPushButton> <QVBoxLayout> <QHBoxLayout> <QScrollArea>
  <QCoro/QCoroTask> <nlohmann/json.hpp>)
# <QTest> stays out: it reads QT_TESTCASE_BUILDDIR (below).
set(QUINTAVEL_PCH_TEST_HEADERS ${QUINTAVEL_PCH_HEADERS} <gtest/gtest.h>)

# quintavel_precompile(<target> LIBRARY|TEST)
function(quintavel_precompile target kind)
  if(NOT QUINTAVEL_PCH)
    return()
  endif()
  if(kind STREQUAL "LIBRARY")
    target_precompile_headers(${target} REUSE_FROM quintavel_pch_library)
  elseif(kind STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM quintavel_pch_test)
  else()
    message(FATAL_ERROR "quintavel_precompile: kind must be LIBRARY or TEST, not ${kind}")
  endif()
endfunction()

# The owner of the libraries' header.
function(quintavel_add_library_header_owner)
  if(NOT QUINTAVEL_PCH)
    return()
  endif()
  add_library(quintavel_pch_library OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/Empty.cpp)
  target_link_libraries(quintavel_pch_library PRIVATE
    Qt6::Core Qt6::Gui Qt6::Widgets QCoro6::Core nlohmann_json::nlohmann_json)
  target_precompile_headers(quintavel_pch_library PRIVATE ${QUINTAVEL_PCH_HEADERS})
  quintavel_warnings(quintavel_pch_library)
endfunction()

# The owner of the test programs' header; called once the test support library exists.
function(quintavel_add_test_header_owner)
  if(NOT QUINTAVEL_PCH)
    return()
  endif()
  add_executable(quintavel_pch_test ${PROJECT_SOURCE_DIR}/cmake/pch/Empty.cpp)
  # Not the test support library: Qt's test library defines QT_TESTCASE_SOURCEDIR and
  # QT_TESTCASE_BUILDDIR as each test's own folder, and a macro defined differently from
  # the header's own build makes GCC refuse the header. Left undefined here, they only
  # have to stay unused by the headers above.
  target_link_libraries(quintavel_pch_test PRIVATE app_lib GTest::gtest)
  target_precompile_headers(quintavel_pch_test PRIVATE ${QUINTAVEL_PCH_TEST_HEADERS})
  quintavel_warnings(quintavel_pch_test)
endfunction()

# quintavel_skip_precompiled_header(<source>...): these files parse the headers
# themselves. GCC 12 drops libstdc++'s own "#pragma GCC diagnostic" lines when they come
# from a precompiled header (fixed in GCC 13), so its array-bounds warning then fires
# wrongly inside std::string on sums such as `std::string(23, 'a') + " "`. A file that
# meets it goes without the header rather than the project without the warning.
# Call it in the folder that adds the target.
function(quintavel_skip_precompiled_header)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

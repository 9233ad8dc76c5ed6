# Two Debian packages from one build: `quintavel` (the program) and
# `quintavel-devserver` (the local servers with demo content). scripts/package runs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintavel)
set(CPACK_PACKAGE_VENDOR Quintavel)
set(CPACK_PACKAGE_CONTACT "Quintavel developers <desktop@quintavel.example>")
set(CPACK_PACKAGE_VERSION ${QUINTAVEL_VERSION_TEXT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL quintavel devserver)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${QUINTAVEL_VERSION_TEXT})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.quintavel.example/)
# Dependencies are read off the shared libraries the binaries link (dpkg-shlibdeps);
# the program's own libraries are private, in lib/quintavel/lib.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${CMAKE_BINARY_DIR}/bin/lib ${CMAKE_BINARY_DIR}/bin/data)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

set(CPACK_DEBIAN_QUINTAVEL_PACKAGE_NAME quintavel)
set(CPACK_DEBIAN_QUINTAVEL_FILE_NAME quintavel_${QUINTAVEL_VERSION_TEXT}_amd64.deb)
set(CPACK_COMPONENT_QUINTAVEL_DESCRIPTION "TOEIC practice tests, quizzes and vocabulary for Thai learners
Quintavel prepares Thai-speaking learners for the TOEIC Listening and Reading
exam: full practice tests against the clock or the recording with the scaled
score, every answer explained with its audio, quizzes by part, favourite
questions, a notebook of wrong answers, English words with Thai meanings,
vocabulary drills and course videos. Learners sign in with the Quintavel
phone app.")
# Loaded at run time rather than linked: the sound server's GStreamer back end, the
# speech engine and the credential store's client, which Qt reaches through plug-ins.
# The learner's review database opens through Qt's SQLite driver, a plug-in.
set(CPACK_DEBIAN_QUINTAVEL_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_QUINTAVEL_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good, gstreamer1.0-libav, qt6-speech-flite-plugin")

set(CPACK_DEBIAN_DEVSERVER_PACKAGE_NAME quintavel-devserver)
set(CPACK_DEBIAN_DEVSERVER_FILE_NAME quintavel-devserver_${QUINTAVEL_VERSION_TEXT}_amd64.deb)
set(CPACK_DEBIAN_DEVSERVER_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_DEVSERVER_DESCRIPTION "local servers with demo content for trying Quintavel
quintavel-devserver serves the Quintavel content server, web site API and
sign-in rooms on the loopback interface, with demo tests, quizzes, words and
lessons, and simulates the phone app that signs a learner in. It is for
trying the Quintavel program and for its developers, not for learners.")

include(CPack)

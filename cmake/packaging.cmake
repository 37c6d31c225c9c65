# What `cmake --install` puts where, and the packages CPack makes of it.
#
# Linux (the native build): PREFIX/bin/tarn, the runner that tarn build uses
# as PREFIX/share/tarn/ScriptRunner.exe and the tarn.exe that tarn run
# --layer win32 runs under Wine as PREFIX/share/tarn/tarn.exe (where tarn
# looks for them), the man page tarn(1), and the docs and examples in
# PREFIX/share/doc/tarn; CPack makes a Debian package of it. Both programs
# come from the win32 build: TARN_RUNNER_PATH and TARN_TARN_EXE_PATH name
# them.
#
# Windows (the win32 build): a zip with ScriptRunner.exe, tarn.exe when this
# build makes one, the docs and the examples, all in one folder: tarn.exe
# finds the runner beside itself.
include(GNUInstallDirs)

set(TARN_DOCS ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_SOURCE_DIR}/docs/language.md)

set(CPACK_PACKAGE_NAME tarn)
set(CPACK_PACKAGE_VENDOR "The Tarn developers")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarn developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build and test Windows programs written in the Tarn scripting language")
set(CPACK_PACKAGE_DESCRIPTION
    "tarn builds standalone 32-bit Windows programs from Tarn scripts (.rvo),\n"
    "and runs a script headless, playing its user's input from a file and\n"
    "saving a picture and the state of its window, for tests in CI.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CHECKSUM SHA256)

if(WIN32)
  install(TARGETS ScriptRunner RUNTIME DESTINATION .)
  if(TARGET tarn)
    install(TARGETS tarn RUNTIME DESTINATION .)
  endif()
  install(FILES ${TARN_DOCS} DESTINATION docs)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION examples)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win32)
  # The folder the zip unpacks to: tarn-VERSION-win32.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  install(TARGETS tarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Installing without a runner would give a tarn that cannot build, and
  # without tarn.exe one that cannot run on the real windows: say what to do
  # instead of failing on a path.
  install(CODE "
    if(NOT EXISTS \"${TARN_RUNNER_PATH}\")
      message(FATAL_ERROR \"tarn: the runner ${TARN_RUNNER_PATH} is not there; build it first \"
                          \"(scripts/build.sh win32) or give its place with -DTARN_RUNNER_PATH=...\")
    endif()
    if(NOT EXISTS \"${TARN_TARN_EXE_PATH}\")
      message(FATAL_ERROR \"tarn: ${TARN_TARN_EXE_PATH} is not there; build it first \"
                          \"(scripts/build.sh win32) or give its place with -DTARN_TARN_EXE_PATH=...\")
    endif()")
  install(FILES ${TARN_RUNNER_PATH} ${TARN_TARN_EXE_PATH} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarn)
  install(FILES ${TARN_DOCS} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
  # Running a built program under Wine with the tests' settings.
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/wine.sh DESTINATION ${CMAKE_INSTALL_DATADIR}/tarn)
  install(FILES ${PROJECT_SOURCE_DIR}/scripts/wine_env.sh DESTINATION ${CMAKE_INSTALL_DATADIR}/tarn)

  # tarn(1), made from tarn --help and --version by help2man.
  find_program(TARN_HELP2MAN help2man)
  if(TARN_HELP2MAN)
    set(man ${PROJECT_BINARY_DIR}/tarn.1)
    add_custom_command(
      OUTPUT ${man}.gz
      COMMAND ${TARN_HELP2MAN} --no-info --no-discard-stderr --section=1
              "--name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" --include=${PROJECT_SOURCE_DIR}/tools/tarn/tarn.h2m
              --output=${man} $<TARGET_FILE:tarn>
      COMMAND gzip -9nf ${man}
      DEPENDS tarn ${PROJECT_SOURCE_DIR}/tools/tarn/tarn.h2m
      COMMENT "Making the man page tarn(1)")
    add_custom_target(tarn_man ALL DEPENDS ${man}.gz)
    install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(STATUS "help2man not found: no man page (scripts/setup.sh installs it)")
  endif()

  # tarn without its debugging symbols; the Windows programs are linked
  # without them already, and the runner ships as the tests ran it.
  set(CPACK_STRIP_FILES ON)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  # The shared libraries from what tarn links; the faces its text is drawn
  # with (Wine's own); Wine and a virtual display to run what it builds.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-dejavu-core, fontconfig")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, wine32, xvfb, x11-utils")
endif()

include(CPack)

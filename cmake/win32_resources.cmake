# The resources of zarn.exe (lib/dos/host_win32.rc.in): the version that
# Windows shows in the file's properties, from the project, and the manifest
# unless ZARN_WIN32_MANIFEST is off.
enable_language(RC)
# "1.00" is the file version 1.0.0.0.
math(EXPR zarn_rc_minor "${PROJECT_VERSION_MINOR} + 0")
set(zarn_rc_version "${PROJECT_VERSION_MAJOR},${zarn_rc_minor},0,0")
set(zarn_rc_manifest "")
if(ZARN_WIN32_MANIFEST)
  set(zarn_rc_manifest "1 24 \"${PROJECT_SOURCE_DIR}/lib/dos/host_win32.manifest\"")
endif()
configure_file(${PROJECT_SOURCE_DIR}/lib/dos/host_win32.rc.in ${PROJECT_BINARY_DIR}/zarn.rc @ONLY)
target_sources(zarn PRIVATE ${PROJECT_BINARY_DIR}/zarn.rc)

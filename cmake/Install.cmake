# The installed tree (cmake --install, the packages of cmake/Packaging.cmake).

# A shared library or plug-in module of the program: in lib/quintavel/lib beside the
# others, found through $ORIGIN, so the tree works wherever it is unpacked.
function(quintavel_install_library target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} LIBRARY DESTINATION ${QUINTAVEL_INSTALL_DIR}/lib COMPONENT quintavel
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# Links with the fastest linker the machine has (mold, then lld; GNU ld otherwise): the
# test programs are large and every change relinks several of them.
include(CheckLinkerFlag)
foreach(linker mold lld)
  check_linker_flag(CXX -fuse-ld=${linker} QUINTAVEL_HAS_LINKER_${linker})
  if(QUINTAVEL_HAS_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    message(STATUS "Linking with ${linker}")
    break()
  endif()
endforeach()

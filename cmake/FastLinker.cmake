# Links with LLVM's lld where it is installed (Debian: lld): the test
# programs are many, and lld links each of them several times faster than
# the default linker. Without it, the default linker is used.
include(CheckLinkerFlag)
if(NOT DEFINED TOVIX_USE_LLD)
  find_program(TOVIX_LLD_PROGRAM ld.lld)
  set(TOVIX_USE_LLD_DEFAULT OFF)
  if(TOVIX_LLD_PROGRAM AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    check_linker_flag(CXX -fuse-ld=lld TOVIX_LINKER_TAKES_LLD)
    set(TOVIX_USE_LLD_DEFAULT ${TOVIX_LINKER_TAKES_LLD})
  endif()
endif()
option(TOVIX_USE_LLD "Link with lld" ${TOVIX_USE_LLD_DEFAULT})
if(TOVIX_USE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

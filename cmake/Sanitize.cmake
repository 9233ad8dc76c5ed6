# QUINTAVEL_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (the "sanitize" preset). Undefined behaviour stops the program rather than printing and
# going on, so a test that meets it fails.
option(QUINTAVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUINTAVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# nlohmann/json.hpp defines its "_json" literal operator inline, and GCC instantiates the
# whole parser that operator calls in every file that includes the header, whether or not
# the file writes such a literal: about 1.5 s of processor time per file, most of what a
# file costs once the headers are precompiled. This project writes no such literal, so
# its files include a copy of the installed header, made at configure time, in which that
# operator is only declared (a literal written by mistake then fails the build as an
# inline function used but never defined). A header not in the expected form is used as
# it is.
function(quintavel_json_without_literal)
  get_target_property(dirs nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
  set(header)
  foreach(dir ${dirs})
    if(EXISTS ${dir}/nlohmann/json.hpp)
      set(header ${dir}/nlohmann/json.hpp)
      break()
    endif()
  endforeach()
  if(NOT header)
    return()
  endif()
  file(READ ${header} text)
  set(definition "inline nlohmann::json operator \"\" _json(const char* s, std::size_t n)\n{\n    return nlohmann::json::parse(s, s + n);\n}\n")
  string(FIND "${text}" "${definition}" at)
  if(at EQUAL -1)
    message(STATUS "nlohmann/json.hpp: the _json literal is not in the expected form; using the header as installed")
    return()
  endif()
  string(REPLACE "${definition}"
    "inline nlohmann::json operator \"\" _json(const char* s, std::size_t n); // declared only: see cmake/JsonHeader.cmake\n"
    text "${text}")
  set(folder ${CMAKE_BINARY_DIR}/json_without_literal)
  # Written only when it changes, so configuring again does not rebuild every file.
  file(MAKE_DIRECTORY ${folder}/nlohmann)
  file(WRITE ${folder}/json.hpp.new "${text}")
  file(COPY_FILE ${folder}/json.hpp.new ${folder}/nlohmann/json.hpp ONLY_IF_DIFFERENT)
  file(REMOVE ${folder}/json.hpp.new)
  set_property(TARGET nlohmann_json::nlohmann_json PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${folder} ${dirs})
endfunction()

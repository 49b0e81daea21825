# The test chat protocol's bodies: services/tcp/protocols.fbs compiled by flatc into
# <build>/generated/services/tcp/protocols_generated.h (included as "services/tcp/protocols_generated.h").
find_program(TL_FLATC flatc REQUIRED)
set(TL_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(TL_PROTOCOLS_HEADER ${TL_GENERATED_DIR}/services/tcp/protocols_generated.h)
add_custom_command(
  OUTPUT ${TL_PROTOCOLS_HEADER}
  COMMAND ${TL_FLATC} --cpp --no-warnings -o ${TL_GENERATED_DIR}/services/tcp ${CMAKE_SOURCE_DIR}/services/tcp/protocols.fbs
  DEPENDS ${CMAKE_SOURCE_DIR}/services/tcp/protocols.fbs
  COMMENT "flatc protocols.fbs")
add_custom_target(protocols_fbs DEPENDS ${TL_PROTOCOLS_HEADER})

# Header-only users of the generated code link this.
add_library(protocols INTERFACE)
add_dependencies(protocols protocols_fbs)
target_include_directories(protocols INTERFACE ${TL_GENERATED_DIR})
if(TARGET game_services)
  add_dependencies(game_services protocols_fbs)
  target_link_libraries(game_services PUBLIC protocols)
endif()

# The resource pack is the same for every preset, so it is built once, beside their folders.
set(GLIMMERDALE_PACK ${PROJECT_SOURCE_DIR}/build/resources)
set(content ${PROJECT_SOURCE_DIR}/content)

find_program(NODE node REQUIRED)
find_program(NPM npm REQUIRED)

add_custom_command(
    OUTPUT ${content}/node_modules/.package-lock.json
    COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
    DEPENDS ${content}/package-lock.json
    WORKING_DIRECTORY ${content}
    COMMENT "Installing the pack builder's packages")

# The builder knows best what has changed, so it is always asked.
add_custom_target(resources ALL
    COMMAND ${NODE} builder/build.js --out ${GLIMMERDALE_PACK}
    DEPENDS ${content}/node_modules/.package-lock.json
    WORKING_DIRECTORY ${content}
    COMMENT "Building the resource pack"
    USES_TERMINAL)

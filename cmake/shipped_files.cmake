# Copies the hand-written files that ship with the game, its settings and texts, beside the generated ones.

file(GLOB texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/texts/*.txt)
set(settings ${PROJECT_SOURCE_DIR}/config/quimbrell.conf)

add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/shipped_files.done ${QUIMBRELL_RESOURCES_DIR}/quimbrell.conf
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUIMBRELL_RESOURCES_DIR}/texts
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/content/texts ${QUIMBRELL_RESOURCES_DIR}/texts
    COMMAND ${CMAKE_COMMAND} -E copy ${settings} ${QUIMBRELL_RESOURCES_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/shipped_files.done
    DEPENDS ${settings} ${texts}
    COMMENT "Copying the settings and texts"
    VERBATIM)
add_custom_target(shipped_files ALL DEPENDS ${PROJECT_BINARY_DIR}/shipped_files.done)

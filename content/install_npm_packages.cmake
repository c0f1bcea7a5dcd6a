# Installs the pinned npm packages into NPM_DIR, unless that very set is there already.

set(lock ${CMAKE_CURRENT_LIST_DIR}/package-lock.json)
set(marker ${NPM_DIR}/node_modules/.installed)
file(LOCK ${NPM_DIR} DIRECTORY)
file(SHA256 ${lock} wanted)
if(EXISTS ${marker})
    file(READ ${marker} installed)
    if(installed STREQUAL wanted)
        return()
    endif()
endif()

find_program(NPM npm)
if(NOT NPM)
    message(FATAL_ERROR "The stamp pictures need packages from npm: install the package npm.")
endif()
file(COPY ${CMAKE_CURRENT_LIST_DIR}/package.json ${lock} DESTINATION ${NPM_DIR})
execute_process(COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund --prefer-offline
                WORKING_DIRECTORY ${NPM_DIR} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${marker} ${wanted})

# -Wall -Wextra -Werror on the project's own code: every target of ours links tessary_warnings.
add_library(tessary_warnings INTERFACE)
target_compile_options(tessary_warnings INTERFACE -Wall -Wextra -Werror)

# A target that compiles files of ours without linking tessary_warnings would build without them
# unnoticed, so the configuration stops on one. Targets made only of generated files (Qt's
# resource objects) are not ours.
function(tessary_compiles_own_files target result)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
        if(NOT generated)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} FALSE PARENT_SCOPE)
endfunction()

function(tessary_check_warnings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|(STATIC|SHARED|MODULE|OBJECT)_LIBRARY)$")
            continue()
        endif()
        tessary_compiles_own_files(${target} own)
        get_target_property(links ${target} LINK_LIBRARIES)
        if(own AND NOT tessary_warnings IN_LIST links)
            message(FATAL_ERROR "${target} does not link tessary_warnings; add "
                "target_link_libraries(${target} PRIVATE tessary_warnings)")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        tessary_check_warnings(${subdirectory})
    endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
    CALL tessary_check_warnings ${PROJECT_SOURCE_DIR})

# The includes name a folder of src/ ("rules/Board.h"), so src/ itself on a target's include path
# would show it every layer. Instead each layer's target gets a folder of links to its own folders
# of src/ alone: it sees those, the targets it links, and nothing above it, so a layer that reaches
# up (the core into platform/ or ui/, say) fails to compile.
function(tessary_layer_folders target)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

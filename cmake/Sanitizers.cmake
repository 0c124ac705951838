# The sanitizer builds. A sanitizer sees only what it instrumented (ThreadSanitizer misses the
# synchronisation of code built without it, AddressSanitizer the overflows), so each is a property
# of the whole build, tests included, chosen when the build folder is configured.
option(TESSARY_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TESSARY_TSAN "Build with ThreadSanitizer" OFF)

if(TESSARY_SANITIZE AND TESSARY_TSAN)
    message(FATAL_ERROR "TESSARY_SANITIZE and TESSARY_TSAN exclude each other: ThreadSanitizer "
        "cannot run beside AddressSanitizer. Configure a build folder for each.")
endif()

if(TESSARY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(TESSARY_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

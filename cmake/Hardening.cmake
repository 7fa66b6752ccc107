# The distribution's hardening, as `dpkg-buildflags` gives it on Debian 12: a stack protector,
# format checks, read-only relocations bound at start-up, and, in optimised builds without
# sanitizers, the fortified C library functions. _FORTIFY_SOURCE needs optimisation (at -O0
# it only warns) and hides calls from the sanitizers, so the asan and fuzz builds go without
# it. Source paths are recorded relative to the tree, so that builds in other folders give the
# same programs, and a date or time macro, which would make two builds differ, is warned of.
option(SKIRMARK_HARDEN "Build with the distribution's hardening flags" ON)

set(SKIRMARK_FORTIFIED OFF)
if(SKIRMARK_HARDEN)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time
                        -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
    if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT SKIRMARK_SANITIZE
       AND NOT SKIRMARK_FUZZ)
        # Flags given from outside (a packager's CXXFLAGS) may set it already.
        if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
            add_compile_definitions(_FORTIFY_SOURCE=2)
        endif()
        set(SKIRMARK_FORTIFIED ON)
    endif()
endif()

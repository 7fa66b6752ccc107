# The libraries link downwards only, as the rooms include (docs/architecture.md "Layers").
# At configure time, skirmark_links_only fails when a library reaches, through any chain of
# its links, one of the project's libraries that its room may not include. And
# skirmark_links_alone links every object of a library into a program of its own, with
# nothing but what the library itself links: a call from the game into the wire, say, is then
# an undefined reference, even when no include of the wire's shows it.

# The project's libraries `target` links, directly or through others.
function(skirmark_link_closure target out)
    set(seen "")
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo t)
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(links ${t} ${property})
            if(NOT links)
                continue()
            endif()
            foreach(link ${links})
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                if(link MATCHES "^skirmark_" AND TARGET ${link} AND NOT link IN_LIST seen)
                    list(APPEND seen ${link})
                    list(APPEND todo ${link})
                endif()
            endforeach()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails unless every project library `target` reaches is one of the others named.
function(skirmark_links_only target)
    skirmark_link_closure(${target} reached)
    set(refused "")
    foreach(link ${reached})
        # A library's own resources (qt_add_resources) are objects of its own.
        if(NOT link MATCHES "^(skirmark_warnings|${target}|.*_resources_[0-9]+)$" AND NOT link IN_LIST ARGN)
            list(APPEND refused ${link})
        endif()
    endforeach()
    if(refused)
        string(REPLACE ";" ", " refused "${refused}")
        string(REPLACE ";" ", " allowed "${ARGN}")
        message(FATAL_ERROR "${target} links ${refused}, which its room may not use "
                            "(it may link: ${allowed})")
    endif()
endfunction()

# A program that holds every object of `library` and links only what the library links.
function(skirmark_links_alone library)
    set(main ${CMAKE_BINARY_DIR}/links_alone_main.cpp)
    if(NOT EXISTS ${main})
        file(WRITE ${main} "int main() { return 0; }\n")
    endif()
    add_executable(links_alone_${library} ${main})
    target_link_libraries(links_alone_${library} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()

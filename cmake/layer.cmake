find_package(PkgConfig REQUIRED)

# varnel_sources(VARIABLE FOLDER): the sources below a folder, without a program's main.cpp.
function(varnel_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# varnel_layer(FOLDER [ABOVE layer...] [USES library...]): the target varnel::FOLDER.
# Components register themselves and only scene files name them, so every object file of a layer
# is linked, whether or not code refers to it.
function(varnel_layer name)
    cmake_parse_arguments(LAYER "" "" "ABOVE;USES" ${ARGN})
    list(TRANSFORM LAYER_ABOVE PREPEND varnel::)
    varnel_sources(sources ${name})
    add_library(varnel_${name} STATIC ${sources})
    target_include_directories(varnel_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(varnel_${name} PUBLIC ${LAYER_ABOVE} PRIVATE ${LAYER_USES})
    add_library(varnel_${name}_whole INTERFACE)
    target_link_libraries(varnel_${name}_whole INTERFACE
        "$<LINK_LIBRARY:WHOLE_ARCHIVE,varnel_${name}>")
    add_library(varnel::${name} ALIAS varnel_${name}_whole)
endfunction()

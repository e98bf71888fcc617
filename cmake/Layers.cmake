# The layers' folders as libraries: each folder of core/ (and of ui/) is a static library that
# links only the folders of the levels below it, in the order the levels are listed ("a|b"
# puts folders on one level). Beside each stands a link check, a program that takes every
# object of its folder: a call into a folder above (or beside) it has nothing to link against,
# so the build fails there instead of waiting for a test.
set(QM_CORE_LEVELS
    "io;app;security|text|colour;settings;layout|payees|register|qmp|accounts|converter;cheque|settings_window;batch;session")
set(QM_UI_LEVELS "app;colour;accounts|batch|converter|layout|payees|qmp|register|settings;main")

# Defines qm_<layer>_<folder> for every folder of `levels` under the current source folder,
# each linking `base` (what the whole layer stands on) and the folders below it. Sets
# QM_<layer>_FOLDER_LIBS in the caller to all of them, the top level first.
function(qm_layer_libraries layer levels base)
  set(below "")
  foreach(level IN LISTS levels)
    string(REPLACE "|" ";" folders "${level}")
    set(level_libs "")
    foreach(folder IN LISTS folders)
      set(lib qm_${layer}_${folder})
      file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
           ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
      add_library(${lib} STATIC ${sources} ${QM_${layer}_EXTRA_${folder}})
      target_link_libraries(${lib} PUBLIC ${base} ${below})
      if(NOT QM_FUZZ AND NOT QM_SANITIZE) # instrumented builds only run tests
        add_executable(${lib}_links ${PROJECT_SOURCE_DIR}/cmake/link_check.cpp)
        set_target_properties(${lib}_links PROPERTIES AUTOMOC OFF)
        target_link_libraries(${lib}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
      endif()
      list(APPEND level_libs ${lib})
    endforeach()
    list(PREPEND below ${level_libs})
  endforeach()
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    get_filename_component(folder ${entry} NAME)
    if(IS_DIRECTORY ${entry} AND NOT TARGET qm_${layer}_${folder})
      message(FATAL_ERROR "${layer}/${folder}/ has no level: add it in cmake/Layers.cmake")
    endif()
  endforeach()
  set(QM_${layer}_FOLDER_LIBS ${below} PARENT_SCOPE)
endfunction()

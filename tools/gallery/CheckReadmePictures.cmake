# The README's pictures must be those that the gallery makes of today's screens: a change to a screen that they show
# fails here until they are made again.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GALLERY} --readme ${OUT} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB pictures RELATIVE ${OUT} ${OUT}/*.png)
set(stale "")
foreach(picture ${pictures})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${picture} ${PICTURES}/${picture}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${picture})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "These pictures of docs/pictures no longer show the screens: ${stale}. Make them again with "
                      "torv-gallery --readme docs/pictures, run from the top of the source tree, and look at them.")
endif()

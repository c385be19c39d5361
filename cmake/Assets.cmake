# The game reads its assets from the folder "assets" beside its executable.
set(TORV_ASSET_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)
file(MAKE_DIRECTORY ${TORV_ASSET_DIR})
foreach(folder data text)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${TORV_ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

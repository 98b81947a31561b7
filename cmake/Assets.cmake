find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(DREL_DATA ${PROJECT_BINARY_DIR}/data CACHE PATH "Where pictures and sounds are rendered to")
set(DREL_TEXTS ${PROJECT_SOURCE_DIR}/data/texts)
set(asset_sources ${PROJECT_SOURCE_DIR}/data)
set(asset_tools ${PROJECT_SOURCE_DIR}/tools/assets)

# The constants that name every sprite and sound, so that a misspelt one does not compile.
set(generated ${PROJECT_BINARY_DIR}/generated)
file(GLOB recordings CONFIGURE_DEPENDS ${asset_sources}/sounds/* ${asset_sources}/music/*)
add_custom_command(
  OUTPUT ${generated}/framework/assets.h ${generated}/framework/assets.cpp
  COMMAND Python3::Interpreter -B ${asset_tools}/declare.py ${asset_sources} ${generated}/framework
  DEPENDS ${asset_tools}/declare.py ${asset_tools}/catalogue.py ${asset_sources}/catalogue.txt
          ${recordings}
  COMMENT "Declaring sprites and sounds")
add_library(drel_assets STATIC ${generated}/framework/assets.cpp)
target_include_directories(drel_assets PUBLIC ${generated} ${PROJECT_SOURCE_DIR})

# The renderer knows by itself what has changed, so it runs with every build.
add_custom_target(drel_data ALL
  COMMAND Python3::Interpreter -B ${asset_tools}/render.py ${asset_sources} ${DREL_DATA}
  COMMENT "Rendering pictures and sounds")

# A build that shares another's data still needs it beside its program.
if(NOT DREL_DATA STREQUAL ${PROJECT_BINARY_DIR}/data)
  file(CREATE_LINK ${DREL_DATA} ${PROJECT_BINARY_DIR}/data SYMBOLIC)
endif()

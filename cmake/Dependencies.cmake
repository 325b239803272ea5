find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml2)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)

# Only the JDK's header is needed: the library is loaded by a JVM, and never starts one.
find_package(JNI REQUIRED COMPONENTS JVM)
add_library(jni_header INTERFACE)
target_include_directories(jni_header SYSTEM INTERFACE ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})

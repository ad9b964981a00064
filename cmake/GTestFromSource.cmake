# GoogleTest compiled from the sources Debian's libgtest-dev ships, for a cross build that cannot
# link the host's libraries. Provides the targets GTest::gtest and GTest::gtest_main, like
# find_package(GTest) does.
set(HALVANE_GTEST_SOURCE_DIR /usr/src/googletest/googletest
    CACHE PATH "GoogleTest's source tree, built along when cross-compiling")
if(NOT EXISTS ${HALVANE_GTEST_SOURCE_DIR}/src/gtest-all.cc)
    message(FATAL_ERROR "GoogleTest's sources are missing from ${HALVANE_GTEST_SOURCE_DIR}: "
                        "install libgtest-dev (scripts/deps.sh core)")
endif()

if(NOT TARGET halvane_gtest)
    add_library(halvane_gtest STATIC ${HALVANE_GTEST_SOURCE_DIR}/src/gtest-all.cc)
    target_include_directories(halvane_gtest
        PUBLIC ${HALVANE_GTEST_SOURCE_DIR}/include
        PRIVATE ${HALVANE_GTEST_SOURCE_DIR})
    add_library(halvane_gtest_main STATIC ${HALVANE_GTEST_SOURCE_DIR}/src/gtest_main.cc)
    target_link_libraries(halvane_gtest_main PUBLIC halvane_gtest)
    add_library(GTest::gtest ALIAS halvane_gtest)
    add_library(GTest::gtest_main ALIAS halvane_gtest_main)
endif()

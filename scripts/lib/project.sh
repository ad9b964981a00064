# Sourced by the scripts that need the project's facts from the one place each is kept.
#   source scripts/lib/project.sh
#   project_version                 # 1.0.0: the version of the CMake project
#   window_title                    # "Brevalo Free Halvane 1.0": the main window's caption
#   build_jobs                      # the jobs a build may run at once: one a core
#   write_settled_qt_settings DIR   # the Qt program's settings under DIR after a first run

# The version from CMakeLists.txt's project() line; run from the source folder.
project_version() {
    local version
    version=$(sed -n 's/^project(Halvane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
    [[ -n $version ]] || { echo "no version in CMakeLists.txt" >&2; return 1; }
    echo "$version"
}

# The application's name and the version's first two numbers, as both windows show them.
window_title() {
    local version
    version=$(project_version) || return 1
    echo "Brevalo Free Halvane ${version%.*}"
}

# More jobs than cores only thrash; fewer leave cores idle.
build_jobs() {
    nproc
}

# A settings file for XDG_CONFIG_HOME=DIR that says Halvane has run before: no first-run box and
# no page opened in a browser.
write_settled_qt_settings() {
    mkdir -p "$1/Brevalo"
    printf '[Options]\nRunFirst=0\n' >"$1/Brevalo/Halvane.conf"
}

#!/usr/bin/env bash
# Makes what the Windows save tests need and a Windows program under Wine cannot make: links, and a
# folder that refuses new files to whoever runs the tests (the immutable flag binds root too).
# ctest runs it before the tests and again after them to remove it.
#   tests/main/files/save-fault-folders.sh make|remove FOLDER
set -euo pipefail
action=$1
root=$2
if [[ -d $root/read-only ]]; then
    chattr -i "$root/read-only" 2>/dev/null || true
    chmod 755 "$root/read-only"
fi
rm -rf "$root"
[[ $action == remove ]] && exit 0

mkdir -p "$root/link-beside" "$root/link-elsewhere/here" "$root/link-elsewhere/elsewhere" \
    "$root/read-only"
printf precious >"$root/link-beside/other.txt"
ln -s other.txt "$root/link-beside/chart.png"
printf precious >"$root/link-elsewhere/elsewhere/precious.txt"
ln -s ../elsewhere/precious.txt "$root/link-elsewhere/here/chart.png"
# The chart menu's rows save over links of their own: the fake view's and the window's.
for menu in menu-link window-menu-link; do
    mkdir -p "$root/$menu"
    printf precious >"$root/$menu/other.txt"
    ln -s other.txt "$root/$menu/chart.png"
done
chmod 555 "$root/read-only"
if [[ $(id -u) == 0 ]] && ! chattr +i "$root/read-only"; then
    echo "cannot make $root/read-only immutable: the read-only folder rows will fail" >&2
fi

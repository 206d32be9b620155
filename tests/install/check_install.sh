#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks it as a desktop sees
# it: every file in its place, the launcher and the metadata valid, the file
# type recognised by name and by its first line; then builds the Debian package
# from the same rules and checks that it holds the same files, the fields and
# documents Debian asks of a package, and, when lintian is installed, that
# lintian finds no error in it.
#
#   check_install.sh BUILD_DIR MIMEPROBE
set -euo pipefail

build=$1
mimeprobe=$2
app_id=org.example.gorvane
mime_type=application/x-gorvane-armylist

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

expected=(
  bin/gorvane
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/mime/packages/$app_id.xml
  share/man/man1/gorvane.1.gz
  share/doc/gorvane/copyright
  share/doc/gorvane/changelog.gz
)
icon_sizes=(16 22 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

# --- the install tree -------------------------------------------------------
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/gorvane" ] || fail "bin/gorvane is not executable"
# Nothing installed that nobody asked for.
extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort |
        comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$extra" ] || fail "installed but not expected: $extra"

for size in "${icon_sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] || continue
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "$icon is not a ${size}x${size} RGBA PNG: $(file -b "$icon")"
done

zcat "$prefix/share/man/man1/gorvane.1.gz" | grep -q '^\.TH GORVANE 1' || fail "the manual page has no .TH line"
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/gorvane.1.gz" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "the manual page: $warnings"
fi

# --- the launcher and the metadata -------------------------------------------
desktop=$prefix/share/applications/$app_id.desktop
if ! out=$(desktop-file-validate "$desktop" 2>&1); then
  fail "desktop-file-validate: $out"
elif grep -q 'error' <<<"$out"; then
  fail "desktop-file-validate: $out"
fi
grep -qx 'Exec=gorvane %f' "$desktop" || fail "the launcher does not pass the file: $(grep '^Exec' "$desktop")"
grep -qx "MimeType=$mime_type;" "$desktop" || fail "the launcher does not take $mime_type"
grep -qx "Icon=$app_id" "$desktop" || fail "the launcher's icon is not $app_id"
# One main category, so that the program shows in one menu.
main_categories=$(grep '^Categories=' "$desktop" | cut -d= -f2 | tr ';' '\n' |
                  grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main_categories" = 1 ] || fail "the launcher has $main_categories main categories: $(grep '^Categories=' "$desktop")"
# The window's X11 class (the application name) ties it to the launcher.
grep -qx 'StartupWMClass=Gorvane' "$desktop" || fail "the launcher does not name the window's class"

out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"

# --- the file type -------------------------------------------------------------
# A data folder of its own, so only the installed type can say "ours".
update-mime-database "$prefix/share/mime" 2>"$tmp/update-mime.log" ||
  fail "update-mime-database: $(cat "$tmp/update-mime.log")"
samples=$tmp/samples
mkdir -p "$samples"
printf 'GVR\r\nOrks\r\n41\r\n' >"$samples/by-first-line"          # no extension: the content decides
printf 'GVR\nOrks\n41\n' >"$samples/by-first-line-lf"
printf 'hello\r\n' >"$samples/by-name.gvr"                         # the name decides
printf 'GVRX\r\nOrks\r\n' >"$samples/not-ours"
printf 'Orks\r\nGVR\r\n' >"$samples/not-ours-either"
# The installed data next to the system's, as a desktop has them: the type
# must win over plain text by its glob and by its first line.
probe() {
  XDG_DATA_HOME=$tmp/no-home XDG_DATA_DIRS=$prefix/share:/usr/share "$mimeprobe" "$samples/$1"
}
for sample in by-first-line by-first-line-lf by-name.gvr; do
  type=$(probe "$sample")
  [ "$type" = "$mime_type" ] || fail "$sample is '$type', not $mime_type"
done
for sample in not-ours not-ours-either; do
  type=$(probe "$sample")
  [ -n "$type" ] && [ "$type" != "$mime_type" ] || fail "$sample is taken for '$type'"
done
# The check is not vacuous: without the installed data the same files are plain text.
if [ ! -e /usr/share/mime/packages/$app_id.xml ]; then
  for sample in by-first-line by-name.gvr; do
    type=$(XDG_DATA_HOME=$tmp/no-home XDG_DATA_DIRS=/usr/share "$mimeprobe" "$samples/$sample")
    [ "$type" != "$mime_type" ] || fail "$sample is $mime_type without the installed data"
  done
fi

# --- the Debian package ----------------------------------------------------------
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1) ||
  { fail "cpack: $(cat "$tmp/cpack.log")"; }
shopt -s nullglob
debs=("$tmp"/deb/gorvane_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  fail "cpack made ${#debs[@]} gorvane_*.deb files"
else
  deb=${debs[0]}
  contents=$(dpkg-deb -c "$deb")
  for file in "${expected[@]}"; do
    grep -q " \./usr/$file\$" <<<"$contents" || fail "not in the package: /usr/$file"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in libqt6widgets6 libqt6printsupport6 libqt6gui6 libc6 fonts-liberation; do
    grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = gorvane ] || fail "the package is not called gorvane"
  # Without the Wayland platform plugin, a session that asks Qt for Wayland
  # gets no window at all.
  recommends=$(dpkg-deb -f "$deb" Recommends)
  grep -q '\bqt6-wayland\b' <<<"$recommends" || fail "the package does not recommend qt6-wayland: '$recommends'"

  # A synopsis and a long description; a line starting with a dot would be a
  # control statement, and only " ." (an empty line) is one.
  description=$(dpkg-deb -f "$deb" Description)
  [ "$(wc -l <<<"$description")" -ge 3 ] || fail "the package has no long description: $description"
  bad=$(tail -n +2 <<<"$description" | grep -v '^ \.$' | grep '^ *\.' || true)
  [ -z "$bad" ] || fail "description lines read as control statements: $bad"

  # The documents, as unpacked from the package itself.
  unpacked=$tmp/unpacked
  dpkg-deb -x "$deb" "$unpacked"
  docs=$unpacked/usr/share/doc/gorvane
  if [ -f "$docs/copyright" ]; then
    head -n 1 "$docs/copyright" |
      grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
      fail "the copyright file is not in the machine-readable format: $(head -n 1 "$docs/copyright")"
    grep -qx 'License: GPL-3+' "$docs/copyright" || fail "the copyright file does not give GPL-3+"
    grep -q '/usr/share/common-licenses/GPL-3' "$docs/copyright" ||
      fail "the copyright file does not point at the licence's text"
  fi
  if [ -f "$docs/changelog.gz" ]; then
    # gzip -n: no file name (flag byte 0) and no time stamp in the header, so
    # the package is the same from one build to the next.
    header=$(od -An -tx1 -N8 "$docs/changelog.gz" | tr -d ' \n')
    [ "$header" = 1f8b080000000000 ] || fail "changelog.gz has a name or a time in its header: $header"
    zcat "$docs/changelog.gz" >"$tmp/changelog"
    version=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version 2>&1) ||
      fail "the changelog does not parse: $version"
    [ "$version" = "$(dpkg-deb -f "$deb" Version)" ] ||
      fail "the changelog's latest entry is $version, the package is $(dpkg-deb -f "$deb" Version)"
  fi

  if command -v lintian >/dev/null; then
    # Errors are breaches of Debian policy and fail the test. Warnings are
    # judged on the release package: each lintian release adds some.
    if ! out=$(lintian --fail-on error "$deb" 2>&1); then
      fail "lintian: $out"
    fi
  else
    echo "SKIP: lintian is not installed (scripts/setup.sh installs it); the package was not linted"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install tree, launcher, metadata, file type and package: all present and valid"

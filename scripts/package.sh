#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source, checks it with
# lintian (failing on any error or warning), and, with --install, installs it,
# checks what it installed, runs the installed program and purges it again,
# checking that nothing of it is left behind.
#
# Usage: scripts/package.sh [--install] [out-dir]   (default out-dir: build-deb)
#   --install   also install, check and purge the package (needs root or sudo;
#               it replaces an installed quorvale package for the while)
# QUORVALE_PACKAGE_JOBS=N sets the build's parallel jobs (default: every core).
#
# The copy holds the files git knows of (tracked, and new ones not ignored) as
# they are in the working tree, so an edit not yet committed is packaged too;
# build directories and anything else ignored never reach the package.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

install_check=false
if [ "${1:-}" = "--install" ]; then
  install_check=true
  shift
fi
out=$(realpath -m "${1:-build-deb}")
jobs=${QUORVALE_PACKAGE_JOBS:-$(nproc)}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
apt_updated=false
apt_update() {
  if ! $apt_updated; then
    $SUDO apt-get update -qq
    apt_updated=true
  fi
}

# The packaging tools, then what debian/control asks for to build.
tools=(dpkg-dev debhelper fakeroot lintian)
missing=()
for p in "${tools[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  apt_update
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! dpkg-checkbuilddeps debian/control 2>/dev/null; then
  apt_update
  $SUDO apt-get build-dep -y -qq --no-install-recommends "$root"
fi

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
src="$work/quorvale-$version"
mkdir -p "$src"
# (A file deleted in the working tree but still tracked is left out.)
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
done | xargs -0 cp --parents --no-dereference -t "$src"

echo "Building the package quorvale $version" >&2
(cd "$src" && dpkg-buildpackage -us -uc -b -j"$jobs") >"$out/build.log" 2>&1 || {
  tail -n 60 "$out/build.log" >&2
  echo "FAILED: dpkg-buildpackage (log above)" >&2
  exit 1
}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
changes="$work/quorvale_${version}_${arch}.changes"
deb="$work/quorvale_${version}_${arch}.deb"

# Errors and warnings fail; info and pedantic notes are shown for what they are.
echo "lintian:" >&2
lintian --fail-on error,warning --display-info --pedantic "$changes" >&2

mkdir -p "$out"
cp "$deb" "$out/"
deb="$out/$(basename "$deb")"
echo "Built $deb" >&2

if ! $install_check; then
  exit 0
fi

# What already carries the program's name on the system, so that only what the
# package leaves behind counts after the purge.
leftovers() {
  find /usr /etc /var/lib /opt -xdev \( -iname '*quorvale*' \) \
    -not -path '/var/lib/dpkg/*' 2>/dev/null | sort
}
before=$(leftovers)

$SUDO apt-get install -y -qq --no-install-recommends "$deb" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  echo "FAILED: apt-get install $deb" >&2
  exit 1
}
failed=()
listed=$(dpkg -L quorvale)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for f in /usr/bin/quorvale \
  /usr/share/applications/org.quorvale.Quorvale.desktop \
  /usr/share/metainfo/org.quorvale.Quorvale.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/org.quorvale.Quorvale.svg \
  /usr/share/man/man1/quorvale.1.gz \
  /usr/share/quorvale/Quorvale.app/pref.db \
  "/usr/lib/$multiarch/quorvale/quorvale_media.so"; do
  grep -qxF "$f" <<<"$listed" || failed+=("not installed: $f")
done
sounds=$(grep -cE '^/usr/share/quorvale/Quorvale\.app/.*\.(wav|mp3)$' <<<"$listed" || true)
[ "$sounds" -eq 13 ] || failed+=("$sounds bundled sounds installed, not 13")
# Once the program has translations, every one of them is in the package.
for ts in translations/quorvale_*.ts; do
  [ -e "$ts" ] || continue
  qm=$(basename "$ts" .ts).qm
  grep -qE "/$qm\$" <<<"$listed" || failed+=("translation not installed: $qm")
done
# The media module sits where the program looks for it (beside its own bin/) and
# every library it needs is there.
[ -f "/usr/bin/../lib/$multiarch/quorvale/quorvale_media.so" ] || failed+=("no media module beside /usr/bin")
if ldd -r "/usr/lib/$multiarch/quorvale/quorvale_media.so" /usr/bin/quorvale 2>&1 \
  | grep -qE 'not found|undefined symbol'; then
  failed+=("a library or symbol the program or its module needs is not installed")
fi
reported=$(/usr/bin/quorvale --version 2>&1) || failed+=("quorvale --version failed")
[ "$reported" = "quorvale ${version%%-*}" ] || failed+=("quorvale --version says '$reported'")
echo "Installed: $reported" >&2
# A first start, offscreen, fills a fresh container from the installed bundled
# sounds and photographs its screens.
mkdir -p "$work/home" "$work/shots"
QT_QPA_PLATFORM=offscreen /usr/bin/quorvale --home "$work/home" --screenshots "$work/shots" \
  --screenshot-size 360x640 >"$work/start.log" 2>&1 || failed+=("the installed program's first start: $(cat "$work/start.log")")
copied=$(find "$work/home/Quorvale.app" -name '*.wav' -o -name '*.mp3' 2>/dev/null | wc -l)
[ "$copied" -eq 13 ] || failed+=("the installed program's first start copied $copied sounds, not 13")
[ -s "$work/shots/list.png" ] || failed+=("the installed program's first start showed no list")

$SUDO apt-get purge -y -qq quorvale >"$work/purge.log" 2>&1 || {
  cat "$work/purge.log" >&2
  failed+=("apt-get purge quorvale")
}
while IFS= read -r f; do
  if [ -f "$f" ] || [ -L "$f" ]; then failed+=("left behind: $f"); fi
done <<<"$listed"
after=$(leftovers)
if [ "$after" != "$before" ]; then
  failed+=("left behind: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')")
fi

if [ ${#failed[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "The package builds, passes lintian, installs, runs and purges cleanly." >&2

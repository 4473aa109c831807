#!/usr/bin/env bash
# package_test.sh BUILD: the Debian package that scripts/package.sh made in
# BUILD, unpacked into a directory of its own as dpkg would install it:
# exactly the files it should hold, the version of debian/changelog,
# Depends naming the packages of exactly the libraries the programs load,
# manual pages that format without a warning and point only at what ships,
# and programs that run by either name. (Installed-Size is dpkg-gencontrol's
# own count now, no longer one the project makes.)
set -u
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/package-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
complain() {
  echo "$*"
  fail=1
}

deb=$(ls -t "$build"/skimmer_*.deb 2>/dev/null | head -1)
if [[ -z $deb ]]; then
  echo "no package in $build"
  exit 1
fi
root=$work/root
dpkg-deb --extract "$deb" "$root" || exit 1
field() { dpkg-deb --field "$deb" "$1"; }

# The files, links and nothing else.
expected="./usr/bin/Dropfix
./usr/bin/SKIMCFG
./usr/bin/dropfix -> Dropfix
./usr/bin/skimcfg -> SKIMCFG
./usr/share/doc/skimmer/changelog.gz
./usr/share/doc/skimmer/copyright
./usr/share/man/man1/Dropfix.1.gz
./usr/share/man/man1/SKIMCFG.1.gz
./usr/share/man/man1/dropfix.1.gz -> Dropfix.1.gz
./usr/share/man/man1/skimcfg.1.gz -> SKIMCFG.1.gz"
listing=$(dpkg-deb --contents "$deb" | grep -v '^d' | sed 's/^.* \.\//.\//' | sort)
[[ $listing == "$expected" ]] || complain "the package holds:
$listing"

[[ $(field Package) == skimmer ]] || complain "Package: $(field Package)"
version=$(dpkg-parsechangelog -l "$(dirname "$0")/../debian/changelog" -S Version)
[[ $(field Version) == "$version" ]] || complain "Version: $(field Version), debian/changelog says $version"
[[ $(gzip -dc "$root/usr/share/doc/skimmer/changelog.gz" | head -1) == "skimmer ($version) "* ]] ||
  complain "the changelog does not begin with version $version"
[[ $(head -1 "$root/usr/share/doc/skimmer/copyright") == Format:\ https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/ ]] ||
  complain "the copyright file is not in the machine-readable form"

# Depends: the package of every library that a program names as needed,
# each with a lowest version, and no other.
owner_of() {  # a library's path; /lib and /usr/lib are one directory here
  local candidate found
  for candidate in "$1" "/usr$1" "${1#/usr}"; do
    found=$(dpkg-query --search "$candidate" 2>/dev/null | head -1)
    if [[ -n $found ]]; then
      echo "${found%%:*}"
      return
    fi
  done
  echo "unowned:$1"
}
needed=()
for program in "$root"/usr/bin/Dropfix "$root"/usr/bin/SKIMCFG; do
  libraries=$(readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [[ -n $libraries ]] || complain "$program is linked statically"
  for library in $libraries; do
    path=$(ldd "$program" | awk -v name="$library" '$1 == name { print $3 }')
    needed+=("$(owner_of "$path")")
  done
done
want=$(printf '%s\n' "${needed[@]}" | sort -u)
depends=$(field Depends)
have=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort -u)
[[ $have == "$want" ]] || complain "Depends: $depends; the programs need: $(echo $want)"
while read -r entry; do
  [[ $entry == *"(>= "* ]] || complain "Depends without a lowest version: $entry"
done < <(tr ',' '\n' <<<"$depends")

# Every page, by either name, formats cleanly; what it refers to ships.
for page in "$root"/usr/share/man/man1/*.1.gz; do
  name=$(basename "$page")
  warnings=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
  [[ -z $warnings ]] || complain "$name: $warnings"
  text=$(gzip -dc "$page")
  grep -q README <<<"$text" && complain "$name refers to a README, which the package does not hold"
  for other in $(sed -n 's/^\.BR \([A-Za-z]*\) (\([0-9]\)).*/\1.\2.gz/p' <<<"$text"); do
    [[ -e $root/usr/share/man/man1/$other ]] || complain "$name refers to $other, which the package does not hold"
  done
done

# Both programs run from the unpacked tree, by either name.
for name in SKIMCFG skimcfg; do
  help=$("$root/usr/bin/$name" --help </dev/null)
  [[ $? == 0 && $help == Usage:\ SKIMCFG* ]] || complain "$name --help: $help"
done
for name in Dropfix dropfix; do
  out=$(cd "$work" && "$root/usr/bin/$name" </dev/null)
  [[ $? == 0 && $out == *"ExitInfo.BBS Not Found!"* ]] || complain "$name in an empty directory: $out"
done
exit $fail

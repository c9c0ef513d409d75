#!/usr/bin/env bash
# Prints the machine's own Debian mirror as configured for apt, and the keyring it is signed with:
# the first enabled "deb" entry for this release's own suite, as "URI<TAB>KEYRING" (the keyring
# may be empty). Prints nothing when there is none.
set -euo pipefail
codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
one_line=()
deb822=()
[ -f /etc/apt/sources.list ] && one_line+=(/etc/apt/sources.list)
for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && one_line+=("$f"); done
for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && deb822+=("$f"); done

found=""
if [ ${#one_line[@]} -gt 0 ]; then
  found="$(awk -v codename="$codename" '
    $1 == "deb" {
      i = 2; keyring = ""
      if ($i ~ /^\[/) {
        for (; i <= NF; i++) {
          option = $i; gsub(/[][]/, "", option)
          if (option ~ /^signed-by=/) keyring = substr(option, 11)
          if ($i ~ /\]$/) { i++; break }
        }
      }
      if ($(i + 1) == codename) { print $i "\t" keyring; exit }
    }' "${one_line[@]}")"
fi
if [ -z "$found" ] && [ ${#deb822[@]} -gt 0 ]; then
  found="$(awk -v codename="$codename" '
    BEGIN { RS = ""; FS = "\n" }
    {
      types = uris = suites = keyring = enabled = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^[#[:space:]]/ || index($i, ":") == 0) continue
        field = tolower(substr($i, 1, index($i, ":") - 1))
        value = substr($i, index($i, ":") + 1); gsub(/^[ \t]+|[ \t]+$/, "", value)
        if (field == "types") types = value
        else if (field == "uris") uris = value
        else if (field == "suites") suites = value
        else if (field == "signed-by" && value ~ /^\//) keyring = value
        else if (field == "enabled") enabled = tolower(value)
      }
      if (enabled != "no" && (" " types " ") ~ / deb / && (" " suites " ") ~ (" " codename " ")) {
        split(uris, uri, " "); print uri[1] "\t" keyring; exit
      }
    }' "${deb822[@]}")"
fi
[ -z "$found" ] || echo "$found"

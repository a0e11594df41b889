#!/bin/bash
# The eclipse finder beside the peer program astronomy-engine (node): the eclipses visible from five places
# north and south over 100 years, compared eclipse by eclipse, and the speed of the 100-year search at
# Baden in processor seconds, median of 5 runs each. The peer is installed, pinned, into BUILD/peer; the program never uses it.
#   bench/peer/eclipse_peer.sh BUILD_DIR [FIRST_YEAR]      (BUILD_DIR holds bench/eclipse_list)
set -euo pipefail
build=$(realpath "${1:?usage: eclipse_peer.sh BUILD_DIR [FIRST_YEAR]}")
first=${2:-2026}
here=$(dirname "$(realpath "$0")")
peer_version=2.1.19

mkdir -p "$build/peer"
if [ ! -d "$build/peer/node_modules/astronomy-engine" ]; then
  (cd "$build/peer" && npm install --no-save --no-package-lock --silent "astronomy-engine@$peer_version")
fi
cp "$here/eclipse_peer.js" "$build/peer/eclipse_peer.js"
peer() { node "$build/peer/eclipse_peer.js" "$@"; }
ours() { "$build/bench/eclipse_list" "$@"; }

places=("Baden 47.48 8.31" "Reykjavik 64.15 -21.94" "Singapore 1.35 103.82" "Kapstadt -33.92 18.42"
        "Buenos_Aires -34.60 -58.38")
for place in "${places[@]}"; do
  read -r name latitude longitude <<<"$place"
  ours "$latitude" "$longitude" "$first" 100 >"$build/peer/ours-$name.txt"
  peer list "$latitude" "$longitude" "$first" 100 >"$build/peer/peer-$name.txt"
  echo "== $name ($latitude, $longitude), $first-$((first + 99))"
  peer compare "$build/peer/ours-$name.txt" "$build/peer/peer-$name.txt"
done

echo "== speed, 100 years at Baden from $first, processor seconds (median of 5)"
echo "ours: $(ours --time 47.48 8.31 "$first" 100)"
echo "peer: $(peer time 47.48 8.31 "$first" 100)"

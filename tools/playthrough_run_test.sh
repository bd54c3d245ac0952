#!/usr/bin/env bash
# Checks the command line of `./run playthrough` and `./run demo` without building or playing
# the game: each case runs a copy of `run` in a scratch checkout whose cmake, dpkg-query and
# apt-get are stand-ins that note each call, and whose build/default/app/cindral plays a
# one-checkpoint road. A case gives the options, the exit code and a line wanted, and what must
# stay as it was.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# The stand-ins: the build tools note their calls in calls.txt, and the player appends a hash
# list of its own (never a golden list's) and notes its options.
mkdir -p "$dir/bin"
for tool in cmake dpkg-query apt-get sudo; do
  cat >"$dir/bin/$tool" <<EOF
#!/usr/bin/env bash
echo "$tool \$*" >>"$dir/calls.txt"
[ "$tool" = dpkg-query ] && printf 'install ok installed'
exit 0
EOF
  chmod +x "$dir/bin/$tool"
done
export PATH="$dir/bin:$PATH"

# A scratch checkout: `run` and the verdict as they are in the tree, a play script file for
# every road the command lists, a golden list for each, and the player's stand-in.
make_checkout() {
  local co=$1
  rm -rf "$co" "$dir/calls.txt" "$dir/victim"
  mkdir -p "$co/tools" "$co/content/game" "$co/build/default/app" "$co/victim" "$dir/victim/v-data"
  cp "$source_dir/run" "$co/run"
  cp "$source_dir/tools/playthrough_verdict.sh" "$co/tools/"
  # What `--road ../../victim/v` reaches: its script file (content/game/../../victim/v.json, in
  # the checkout) and, beside the checkout, its data folder and log (build/../../victim/v-*).
  echo '{}' >"$co/victim/v.json"
  echo "kept" >"$dir/victim/v-data/slot"
  echo "kept" >"$dir/victim/v.log"
  # What an earlier run left: each road's data folder, log and lists, and the demo's data folder.
  mkdir -p "$co/build/demo-data"
  echo "kept" >"$co/build/demo-data/Demo.save"
  local road
  for road in $co_roads; do
    echo '{}' >"$co/content/game/$road.json"
    printf "Script 1 'Playthrough' starts\nCheckpoint [Hub] 'A' 0123456789abcdef\n" \
      >"$co/content/game/$road.golden.txt"
    mkdir -p "$co/build/$road-data"
    echo "kept" >"$co/build/$road-data/slot"
    for made in log hashes.txt areas.json; do echo "kept" >"$co/build/$road.$made"; done
  done
  cat >"$co/build/default/app/cindral" <<'EOF'
#!/usr/bin/env bash
# As the player does, in every call: an option it does not know, and a value out of range, end
# with 2; --check-options stops there.
previous=""
for a in "$@"; do
  case "$a" in --bogus*) echo "cindral: The following argument was not expected: $a" >&2; exit 2 ;; esac
  case "$previous $a" in "--frames -"[0-9]* | "--dt -"[0-9]*) echo "cindral: $previous: $a is out of range" >&2; exit 2 ;; esac
  previous=$a
done
[ "${1:-}" = --check-options ] && exit 0
for a in "$@"; do [ "$a" = --list-scripts ] && { echo Playthrough; exit 0; }; done
echo "cindral $*" >>"$(dirname "$0")/played.txt"
previous=""
for a in "$@"; do
  [ "$previous" = --hash-list ] &&
    printf "Script 1 'Playthrough' starts\nCheckpoint [Hub] 'A' fedcba9876543210\n" >>"$a"
  previous=$a
done
echo "AutoPlay: Checkpoint [Hub] 'A' fedcba9876543210"
exit 0
EOF
  chmod +x "$co/build/default/app/cindral"
}

# A digest of every file and folder of the scratch space but the stand-ins' own and the build's
# log (written by every build, the stand-in's too).
untouched() {
  (cd "$dir" && find . -path ./bin -prune -o -path ./calls.txt -prune -o -path ./co/build/default-build.log -prune -o -print | sort &&
    find . -path ./bin -prune -o -path ./co/build/default-build.log -prune -o -type f ! -name calls.txt -print0 | sort -z | xargs -0 md5sum) |
    md5sum
}

# The subcommand of `run` the cases check.
subcommand=playthrough

# check NAME WANT_CODE WANT_LINE BUILDS OPTION... (BUILDS: "builds" when the case may build and
# play, "refused" when it must build, remove and write nothing, "kept" when it may build but
# must remove and write nothing)
check() {
  local name=$1 want_code=$2 want_line=$3 builds=$4; shift 4
  local co="$dir/co"
  make_checkout "$co"
  local before out got
  before=$(untouched)
  out=$(cd "$co" && ./run "$subcommand" "$@" 2>&1)
  got=$?
  if [ "$got" -ne "$want_code" ]; then
    echo "FAIL $name: exit code $got, wanted $want_code"$'\n'"$out"
    failures=$((failures + 1))
  elif ! grep -qF -- "$want_line" <<<"$out"; then
    echo "FAIL $name: no line '$want_line' in"$'\n'"$out"
    failures=$((failures + 1))
  elif [ "$builds" = refused ] && [ -e "$dir/calls.txt" ]; then
    echo "FAIL $name: refused, but it called"$'\n'"$(cat "$dir/calls.txt")"
    failures=$((failures + 1))
  elif [ "$builds" != builds ] && [ "$before" != "$(untouched)" ]; then
    echo "FAIL $name: refused, but files were removed or written"$'\n'"$out"
    failures=$((failures + 1))
  elif [ "$(cat "$dir/victim/v-data/slot" "$dir/victim/v.log" 2>/dev/null)" != $'kept\nkept' ]; then
    echo "FAIL $name: the folder beside the checkout was touched"
    failures=$((failures + 1))
  fi
}

# The roads the command lists, as its refusal names them; the developers' road is one.
co_roads=""
make_checkout "$dir/co"
co_roads=$(cd "$dir/co" && ./run playthrough --road none 2>&1 |
  sed -nE 's/.*the roads are (.*) \(each content.*/\1/p')
grep -qw playthrough <<<"$co_roads" || { echo "FAIL: no list of roads that holds playthrough: '$co_roads'"; exit 1; }
first_road=${co_roads%% *}

# A road is the plain name of a play script file the command lists, and nothing else.
check "a path out of the checkout" 2 "no road '../../victim/v'" refused --road ../../victim/v
check "a path out of the checkout, =" 2 "no road '../../victim/v'" refused --road=../../victim/v
check "a path inside the content" 2 "no road 'areas/Kitchen'" refused --road areas/Kitchen
check "a file's name, not a road's" 2 "no road '$first_road.json'" refused --road "$first_road.json"
check "a play script file the command does not list" 2 "no road 'resume'" refused --road resume
check "no name after --road" 2 "--road needs the name of a road" refused --road
check "an empty name" 2 "--road needs the name of a road" refused --road=
check "another option after --road" 2 "no road '--golden'" refused --road --golden
for road in $co_roads; do
  check "the road $road" 0 "== road $road, process 1" builds --road "$road" --no-hint-asks
done

# Without the hint asks nothing is compared (the golden lists are made with them), and the lists
# are never rewritten from such a run.
check "no hint asks" 0 "no hash list is compared" builds --road "$first_road" --no-hint-asks
if grep -q -- "--hint-asks" "$dir/co/build/default/app/played.txt"; then
  echo "FAIL no hint asks: the player was given --hint-asks"
  failures=$((failures + 1))
fi
check "no hint asks, every road" 0 "no hash list is compared" builds --no-hint-asks
check "no hint asks, --golden" 2 "cannot be given with --no-hint-asks" refused --golden --no-hint-asks
check "no hint asks and hint asks" 2 "contradict" refused --no-hint-asks --hint-asks
check "with the hint asks the list is compared" 1 "the hash list differs" builds --road "$first_road"
if ! grep -q -- "--hint-asks" "$dir/co/build/default/app/played.txt"; then
  echo "FAIL with the hint asks: the player was not given --hint-asks"
  failures=$((failures + 1))
fi

# Options the player refuses remove nothing: not a road's data folder, log or lists.
check "an option the player does not know" 2 "the options cannot be used" kept --bogus
check "an option the player does not know, one road" 2 "The following argument was not expected: --bogus" kept --road "$first_road" --bogus
check "a value the player refuses" 2 "the options cannot be used" kept --no-hint-asks --dt -1

# The demo: options the player refuses leave its data folder as it was.
subcommand=demo
check "the demo, a value the player refuses" 2 "./run demo: the options cannot be used; nothing was removed" kept --frames -1
check "the demo, an option the player does not know" 2 "--bogus" kept --bogus
check "the demo" 0 "== second run: the saved game continues" builds
if [ -e "$dir/co/build/demo-data/Demo.save" ]; then
  echo "FAIL the demo: its first run did not start from a fresh data folder"
  failures=$((failures + 1))
fi
subcommand=playthrough

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"

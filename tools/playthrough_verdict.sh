#!/usr/bin/env bash
# The verdict of `./run playthrough` on its hash list:
#   tools/playthrough_verdict.sh GOLDEN HASHES CODE [--checkpoints [--differences FILE]]
# GOLDEN is the golden hash list, HASHES the run's, CODE the exit code the run's processes ended
# with. Prints the verdict and exits with the playthrough's code: CODE when the run failed (the
# list is then compared as far as the run went), else 0 when the lists match, 1 when they differ,
# 2 when there is nothing to compare with. With --checkpoints only the checkpoint lines of the
# two are compared: a road cut into other processes than the golden list's (other script and
# section lines) that must save the same state at every checkpoint. --differences FILE names the
# checkpoints at which such a road saves another state on purpose, one a line (the name, then a
# tab and why; "#" begins a comment): their digests are not compared.
set -euo pipefail
golden=$1
hashes=$2
code=$3
only_checkpoints=false
differences=""
[ "${4:-}" = "--checkpoints" ] && only_checkpoints=true
[ "${5:-}" = "--differences" ] && differences=${6:-}

if [ ! -f "$golden" ]; then
  echo "== no golden hash list at $golden: nothing was compared (./run playthrough --golden writes it from a run that ends with 0)"
  [ "$code" -ne 0 ] || code=2
  exit "$code"
fi
if [ ! -f "$hashes" ]; then
  echo "== the run wrote no hash list ($hashes): nothing was compared"
  [ "$code" -ne 0 ] || code=2
  exit "$code"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if $only_checkpoints; then
  grep '^Checkpoint \[' "$golden" >"$scratch/golden" || true
  grep '^Checkpoint \[' "$hashes" >"$scratch/hashes" || true
  if [ -n "$differences" ]; then
    # A checkpoint named there keeps its name and place; its digest stands for none.
    while IFS=$'\t' read -r name _; do
      case "$name" in "" | "#"*) continue ;; esac
      for side in golden hashes; do
        sed -E -i "s/^(Checkpoint \[[^]]*\] '$name') [0-9a-f]{16}\$/\1 (differs, named in $(basename "$differences"))/" \
          "$scratch/$side"
      done
    done <"$differences"
  fi
  golden_lines="$scratch/golden"
  hashes="$scratch/hashes"
else
  golden_lines="$golden"
fi
# A run that stopped early is compared as far as it went.
expected="$golden_lines"
so_far=""
if [ "$code" -ne 0 ]; then
  expected="$scratch/expected"
  head -n "$(wc -l <"$hashes")" "$golden_lines" >"$expected"
  so_far=" as far as the run went"
fi
if diff -u "$expected" "$hashes" >/dev/null; then
  if $only_checkpoints; then
    echo "== the checkpoints match those of $golden$so_far"
  else
    echo "== the hash list matches $golden$so_far"
  fi
  exit "$code"
fi

# A changed hash is a failure: the game no longer plays as the golden run did.
# The first line that differs, or the one after the shorter list's end.
first=1
while IFS= read -r a <&3 && IFS= read -r b <&4; do
  [ "$a" = "$b" ] || break
  first=$((first + 1))
done 3<"$expected" 4<"$hashes"
was=$(sed -n "${first}p" "$expected")
now=$(sed -n "${first}p" "$hashes")
if $only_checkpoints; then
  echo "== the checkpoints differ from those of $golden$so_far, first at checkpoint $first:"
else
  echo "== the hash list differs from $golden$so_far, first at line $first:"
fi
[ -n "$was" ] || was="(the golden list ends before it)"
[ -n "$now" ] || now="(this run's list ends before it)"
echo "   golden: $was"
echo "   this run: $now"
# The lines without their digests tell whether the play went another way or only saved another
# state on the same way.
strip() { sed -E 's/[0-9a-f]{16}/<digest>/g' <<<"$1"; }
echo "== before rewriting the golden list (--golden), look at that first line:"
if [ "$first" -le "$(wc -l <"$expected")" ] && [ "$first" -le "$(wc -l <"$hashes")" ] &&
  [ "$(strip "$was")" = "$(strip "$now")" ]; then
  echo "   the same point of the play came with another state: something the game saves differs"
  echo "   by then. If the change meant that, compare the section states of this run and of the"
  echo "   last good one (cindral autoplay ... --section-states FILE) and rewrite the list saying"
  echo "   why; if it did not, that state is the fault."
else
  echo "   the play took another course there: a checkpoint, section or script came where the"
  echo "   golden run had another, or none. A change seldom means that: read the log before that"
  echo "   point for a warning (a touch the game did not take, a misspelt name in a script) and"
  echo "   fix what caused it; rewrite the list only when the new course is the one meant."
fi
diff -u "$expected" "$hashes" || true
[ "$code" -ne 0 ] || code=1
exit "$code"

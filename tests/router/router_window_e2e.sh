#!/usr/bin/env bash
# The real window hosts behind the router lab's router (lab_lib.sh), in an
# X server of its own inside the host's namespace: the waiting box shows
# the outside address the router gave, Copy invitation puts it on the
# clipboard, and a second real window outside, in an X server of its own,
# pastes that invitation into its join dialog and joins through the router.
# Quitting the host removes the mapping.
#   router_window_e2e.sh PROGRAM [SHOT.png]   (SHOT: the waiting box's picture)
set -euo pipefail
program=$(realpath "${1:?program}")
shot=${2:+$(realpath -m "$2")}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/skip_lib.sh
. "$here/../e2e/skip_lib.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the router lab makes network namespaces, which takes root"
  exit 77
fi
for tool in ip nft python3 Xvfb xdotool xclip import; do
  command -v $tool >/dev/null || skip "no $tool"
done

lab=rw$$
dir=$(mktemp -d)
# shellcheck source-path=SCRIPTDIR source=lab_lib.sh
. "$here/lab_lib.sh"
trap 'lab_down; rm -rf "$dir"' EXIT
lab_up
start_router $outside_net.1

fail() {
  echo "FAIL: $*"
  for f in "$dir"/*.log; do echo "== $f"; tail -5 "$f"; done
  exit 1
}
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# side NAME NAMESPACE: an X server and the program in that namespace; sets
# NAME_display and NAME_pid.
side() {
  local name=$1 ns=$2 display
  mkdir -p "$dir/$name/run"
  chmod 700 "$dir/$name/run"
  ip netns exec "$lab$ns" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$dir/$name.display" 2>"$dir/$name-x.log" &
  pids+=($!)
  within 10 test -s "$dir/$name.display" || fail "no X server for the $name"
  display=:$(cat "$dir/$name.display")
  ip netns exec "$lab$ns" env -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORM DISPLAY="$display" \
    HOME="$dir/$name" XDG_RUNTIME_DIR="$dir/$name/run" XDG_CONFIG_HOME="$dir/$name/config" \
    LANG=C.UTF-8 LANGUAGE=en "$program" >"$dir/$name.log" 2>&1 &
  pids+=($!)
  printf -v "${name}_display" '%s' "$display"
  printf -v "${name}_pid" '%s' "$!"
}
# on NAME COMMAND...: an X client of that side's server.
on() {
  local name=$1 display_var=${1}_display
  shift
  DISPLAY=${!display_var} "$@"
}
shown() { on "$1" xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; }
window_of() { on "$1" xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1; }

side host home
within 15 shown host '^Tarnvale' || fail "the host's window did not appear"
on host xdotool windowfocus --sync "$(window_of host '^Tarnvale')"
on host xdotool key --delay 100 alt+g h
within 10 shown host '^Host a network game$' || fail "no host dialog"
on host xdotool key Return
within 10 shown host '^Hosting a network game$' || fail "no waiting box"
box=$(window_of host '^Hosting a network game$')

# Copy invitation until the router's address is in it: the box shows the
# router's answer when it comes, and the invitation follows it.
invitation=""
copied() {
  on host xdotool windowfocus --sync "$box" key alt+c
  invitation=$(on host xclip -selection clipboard -o 2>/dev/null || true)
  [[ $invitation == tarnvale://$outside_net.1:47624/* ]]
}
within 10 copied || fail "the invitation holds no outside address: '$invitation'"
grep -q "^MAP 47624 $home_net.2 47624 " "$dir/router.log" || fail "the router mapped nothing"
if [ -n "$shot" ]; then
  sleep 0.3  # the box's last paint
  on host import -window "$box" "$shot"
fi
echo "the waiting box's invitation: $invitation"

side guest out
within 15 shown guest '^Tarnvale' || fail "the guest's window did not appear"
printf '%s' "$invitation" | on guest xclip -selection clipboard -i
on guest xdotool windowfocus --sync "$(window_of guest '^Tarnvale')"
on guest xdotool key --delay 100 alt+g j
within 10 shown guest '^Join a network game$' || fail "no join dialog"
# The address field has the focus; the pasted invitation fills all three.
on guest xdotool key ctrl+v
sleep 0.2
on guest xdotool key Return
gone() { ! shown "$1" "$2"; }
within 15 gone host '^Hosting a network game$' || fail "the guest did not get in"
echo "the guest joined from outside through the router"

on host xdotool windowfocus --sync "$(window_of host '^Tarnvale')" key ctrl+q
within 10 grep -q '^UNMAP 47624' "$dir/router.log" || fail "quitting left the mapping"
[ "$(mapped)" -eq 0 ] || fail "a mapping is left"
echo "router window: the outside address copied, joined by pasting, removed on quitting"

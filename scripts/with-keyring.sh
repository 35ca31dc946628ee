#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked throw-away keyring.
set -euo pipefail
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  exec "$@"
fi
export KV_KEYRING_CMD="$(printf '%q ' "$@")"
exec dbus-run-session -- bash -c '
  export XDG_DATA_HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  eval "$(printf %s test | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
  eval "$(gnome-keyring-daemon --start --components=secrets 2>/dev/null)" || true
  export GNOME_KEYRING_CONTROL
  eval "$KV_KEYRING_CMD"
' 2> >(grep -v "Failed to set fd limit" >&2)

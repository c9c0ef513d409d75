#!/usr/bin/env bash
# Installs what the browser tests need when it is missing: Debian's Chromium, Node and npm, and
# the locked puppeteer-core (which never downloads a browser).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
need="$here/../../tools/web/need-packages.sh"
if [ -z "${CHROMIUM:-}" ] && [ ! -x /usr/bin/chromium ] && ! command -v chromium >/dev/null; then
  "$need" chromium
fi
command -v node >/dev/null || "$need" nodejs
command -v npm >/dev/null || "$need" npm
# npm writes its own copy of the lock into node_modules after each install.
if [ ! "$here/node_modules/.package-lock.json" -nt "$here/package-lock.json" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

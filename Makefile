# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two entry points for players and developers: `make run` and `make test`;
# the further checks follow below. All install the Debian packages that are
# missing (apt-get as root, sudo otherwise); run and test configure and build
# into build/.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

# What building and running needs.
PACKAGES := cmake ninja-build g++ pkg-config dpkg-dev file \
	qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev \
	libsdl2-dev libfluidsynth-dev libfontconfig-dev libwayland-dev libxcb1-dev fluid-soundfont-gm \
	fonts-ipafont-gothic fonts-morisawa-bizud-gothic fonts-liberation
# What the tests need besides.
TEST_PACKAGES := xvfb xauth xdotool x11-utils sox appstream desktop-file-utils man-db \
	sway xwayland qt6-wayland jq

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test deps test-deps build clean

run: deps build
	cd $(BUILD_DIR) && ./torva

test: deps test-deps build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

# Installs those of the Debian packages named that are missing.
install_missing = @missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

deps:
	$(call install_missing,$(PACKAGES))

test-deps:
	$(call install_missing,$(TEST_PACKAGES))

build:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)

# `make install` writes under /usr/local (PREFIX=... for another place) and
# lists what it wrote in $(BUILD_DIR)/install_manifest.txt, which
# `make uninstall` removes. `make package` builds $(BUILD_DIR)/torva_*.deb,
# installed with `apt-get install ./$(BUILD_DIR)/torva_*.deb`.
PREFIX ?= /usr/local

.PHONY: install uninstall package
install: deps build
	$(SUDO) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

uninstall:
	@[ -f $(BUILD_DIR)/install_manifest.txt ] || \
		{ echo "Nothing to remove: $(BUILD_DIR)/install_manifest.txt is missing (make install writes it)."; exit 1; }
	$(SUDO) xargs -d '\n' rm -fv < $(BUILD_DIR)/install_manifest.txt

package: deps build
	rm -f $(BUILD_DIR)/torva_*.deb
	cd $(BUILD_DIR) && cpack -G DEB
	@ls $(BUILD_DIR)/torva_*.deb

# Every C++ file of the tree follows .clang-format.
FORMAT_PACKAGES := clang-format
.PHONY: format-check
format-check:
	$(call install_missing,$(FORMAT_PACKAGES))
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# The package against Debian policy, the metadata against their validators,
# and the licence of every file (REUSE).
LINT_PACKAGES := lintian reuse appstream desktop-file-utils
.PHONY: lint
lint: package
	$(call install_missing,$(LINT_PACKAGES))
	lintian --pedantic --fail-on error,warning $(BUILD_DIR)/torva_*.deb
	rm -rf $(BUILD_DIR)/lint && dpkg-deb -x $(BUILD_DIR)/torva_*.deb $(BUILD_DIR)/lint
	desktop-file-validate $(BUILD_DIR)/lint/usr/share/applications/*.desktop
	appstreamcli validate --pedantic --no-net $(BUILD_DIR)/lint/usr/share/metainfo/*.xml
	reuse lint

# The committed HEAD on a fresh clone in a minimal Debian 13 (trixie) system,
# made with debootstrap from the Debian archive and cached in
# /var/cache/torva-debian13: `make test` and `make lint` there (.ci/debian13).
# Needs root.
DEBIAN13_PACKAGES := debootstrap git
.PHONY: test-debian13
test-debian13:
	$(call install_missing,$(DEBIAN13_PACKAGES))
	.ci/debian13

# Release build of the game and its benchmark programs in build-bench/, then
# one table of measured figures against their targets (under Xvfb).
.PHONY: bench
bench: deps test-deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVA_BUILD_BENCH=ON
	cmake --build build-bench -j2 --target torva torva_bench bench_startup bench_floor bench_launch
	sh bench/run_bench.sh build-bench

# Reliability: fuzzing, the whole suite under sanitizers, crash and load
# stress. Each builds in a folder of its own.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := fuzz_records_file fuzz_name_input
.PHONY: fuzz test-asan stress

# Each libFuzzer target runs FUZZ_SECONDS from the seed corpus in
# fuzz/corpus/<target without "fuzz_">; what it learns stays in build-fuzz.
fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVA_FUZZ=ON
	cmake --build build-fuzz --target $(FUZZ_TARGETS)
	set -e; for t in $(FUZZ_TARGETS); do \
		seeds=fuzz/corpus/$${t#fuzz_}; mkdir -p build-fuzz/corpus/$$t; \
		build-fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
			-max_len=8192 -print_final_stats=1 -artifact_prefix=build-fuzz/$$t- \
			build-fuzz/corpus/$$t $$seeds; \
	done

# The whole test suite built with AddressSanitizer and UBSan. Instrumented,
# the sound tests' real-time mixing can fall behind their waits once; a test
# that fails is run once more and must pass then (a sanitizer report fails
# both runs). The game needs no desktop portal, and the tests run without a
# D-Bus session: QT_NO_XDG_DESKTOP_PORTAL keeps Qt 6.5 and later from asking
# the portal at start-up, a query whose unanswered watcher a copy that ends
# at once (the second copy of the single-instance test) leaves behind.
# The tests that start a real synthesiser trace allocations in full (see
# tests/CMakeLists.txt).
test-asan: deps test-deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVA_SANITIZE=ON
	cmake --build build-asan
	cd build-asan && QT_QPA_PLATFORM=offscreen QT_NO_XDG_DESKTOP_PORTAL=1 \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/stress/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure --repeat until-pass:2

# A thousand SIGKILLs during saves, fifty copies started at once, and
# 500 rounds in one process.
stress: deps test-deps build
	cmake --build $(BUILD_DIR) --target torva_stress_save test_longplay
	$(BUILD_DIR)/tests/torva_stress_save 1000
	xvfb-run -a -s "-screen 0 1024x768x24" tests/stress/many_copies.sh $(BUILD_DIR)/torva 50
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest -R 'test_longplay|bad_environment' --output-on-failure

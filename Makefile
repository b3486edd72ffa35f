# make run   - build (release) and start the course
# make test  - debug build with AddressSanitizer and UndefinedBehaviorSanitizer, then ctest
# make bench - the benchmarks
# make fuzz  - a bounded run of the package-file fuzzer (clang; FUZZ_SECONDS, default 60)
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
DEBUG_DIR := build/debug

.PHONY: run test bench fuzz build deps clean

deps:
	@scripts/deps

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPIANO_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@scripts/run-course $(RELEASE_DIR)

test:
	@scripts/deps --test
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DPIANO_SANITIZE=ON
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	ctest --test-dir $(DEBUG_DIR) --output-on-failure -j $(JOBS)

# Google Benchmark figures of the course (release build).
bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPIANO_TESTS=OFF -DPIANO_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/*_bench; do echo "== $$b"; $$b; done

# The package-file reader under libFuzzer (clang build in build/fuzz), for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/deps --fuzz
	@scripts/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build

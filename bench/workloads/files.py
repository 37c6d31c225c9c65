f = open("bench_lines.txt", "w")
for i in range(1, 100001):
    f.write(" " + str(i) + "\n")
f.close()
f = open("bench_lines.txt", "r")
for i in range(1, 100001):
    l = f.readline().rstrip("\n")
f.close()
print(l)

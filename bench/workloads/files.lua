f = io.open("bench_lines.txt", "w")
for i = 1, 100000 do
  f:write(" " .. tostring(i), "\n")
end
f:close()
f = io.open("bench_lines.txt", "r")
for i = 1, 100000 do
  l = f:read("l")
end
f:close()
print(l)
